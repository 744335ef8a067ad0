#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

using namespace Qt::StringLiterals;

// The words of a PDF file with their boxes in points, page by page, as
// poppler's pdftotext reads them; an independent reader of what we wrote.
namespace PdfWords {

struct Word
{
    QString text;
    QRectF box;
};

struct Page
{
    QSizeF size; // points
    QList<Word> words;
};

inline bool available()
{
    return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty();
}

inline QList<Page> read(const QString &pdfFile)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(u"pdftotext"_s), {u"-bbox"_s, pdfFile, u"-"_s});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression token(
        uR"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<Page> pages;
    auto matches = token.globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!match.captured(1).isEmpty()) {
            pages.append({QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
        } else if (!pages.isEmpty()) {
            const QPointF topLeft(match.captured(3).toDouble(), match.captured(4).toDouble());
            const QPointF bottomRight(match.captured(5).toDouble(), match.captured(6).toDouble());
            pages.last().words.append({match.captured(7), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

// The first word of the page equal to `text`; an empty box when missing.
inline QRectF boxOf(const Page &page, const QString &text)
{
    for (const Word &word : page.words) {
        if (word.text == text)
            return word.box;
    }
    return {};
}

} // namespace PdfWords
