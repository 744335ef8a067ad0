#pragma once

#include "spreadsheet/SpreadsheetCell.h"
#include "spreadsheet/XlsWorkbookWriter.h"
#include "spreadsheet/XlsxWorkbookWriter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <functional>
#include <variant>

// Workbooks the tests write themselves, one sheet given row by row as
// typed values (text, number, date or nothing), in each format the import
// reads: .xls and .xlsx through the program's own writers, .csv by hand,
// .ods converted from that CSV by LibreOffice when it is installed.
namespace SheetFixtures {

using Value = std::variant<std::monostate, QString, double, QDate>;
using Rows = QList<QList<Value>>;

inline SpreadsheetCell cellOf(const Value &value)
{
    SpreadsheetCell cell;
    if (const auto *text = std::get_if<QString>(&value)) {
        cell = SpreadsheetCell::ofText(*text);
    } else if (const auto *number = std::get_if<double>(&value)) {
        cell.kind = SpreadsheetCell::Kind::Number;
        cell.number = *number;
    } else if (const auto *date = std::get_if<QDate>(&value)) {
        cell.kind = SpreadsheetCell::Kind::Date;
        cell.number = double(QDate(1899, 12, 30).daysTo(*date));
    }
    return cell;
}

inline void writeWith(SheetWriter &writer, const Rows &rows)
{
    qsizetype columns = 0;
    for (const auto &row : rows)
        columns = std::max(columns, row.size());
    QList<SpreadsheetColumn> captions(columns);
    writer.beginSheet(captions);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QList<SpreadsheetCell> cells(columns);
        for (qsizetype c = 0; c < rows.at(r).size(); ++c)
            cells[c] = cellOf(rows.at(r).at(c));
        writer.writeRow(r, cells, SheetWriter::RowStyle::Data);
    }
    writer.finish();
}

// The CSV a person's spreadsheet would save in English settings: numbers
// with a decimal point, dates in ISO form, so LibreOffice recognises both.
inline QByteArray csvOf(const Rows &rows)
{
    QByteArray csv;
    for (const auto &row : rows) {
        QStringList fields;
        for (const Value &value : row) {
            if (const auto *text = std::get_if<QString>(&value))
                fields.append(u'"' + QString(*text).replace(u'"', QStringLiteral("\"\"")) + u'"');
            else if (const auto *number = std::get_if<double>(&value))
                fields.append(QString::number(*number, 'f', QLocale::FloatingPointShortest));
            else if (const auto *date = std::get_if<QDate>(&value))
                fields.append(date->toString(Qt::ISODate));
            else
                fields.append(QString());
        }
        csv += fields.join(u',').toUtf8() + "\r\n";
    }
    return csv;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString soffice()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// Writes `rows` as `folder/base.suffix`; an empty name when the format
// cannot be written here (no LibreOffice for .ods).
inline QString write(const QString &folder, const QString &base, const QString &suffix, const Rows &rows)
{
    const QString path = QDir(folder).filePath(base + u'.' + suffix);
    if (suffix == u"xls") {
        XlsWorkbookWriter writer(path);
        writeWith(writer, rows);
    } else if (suffix == u"xlsx") {
        XlsxWorkbookWriter writer(path);
        writeWith(writer, rows);
    } else if (suffix == u"csv") {
        if (!writeFile(path, csvOf(rows)))
            return {};
    } else if (suffix == u"ods") {
        if (soffice().isEmpty())
            return {};
        const QString source = QDir(folder).filePath(base + QStringLiteral("_kaynak.csv"));
        if (!writeFile(source, csvOf(rows)))
            return {};
        QProcess convert;
        // Comma, double quote, UTF-8, from line 1, English numbers, ISO dates recognised.
        convert.start(soffice(), {QStringLiteral("-env:UserInstallation=file://") + QDir(folder).filePath(QStringLiteral("lo-profile")),
                                  QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:44,34,76,1,,1033,false,true"),
                                  QStringLiteral("--convert-to"), QStringLiteral("ods"), QStringLiteral("--outdir"),
                                  folder, source});
        if (!convert.waitForFinished(120000) || convert.exitCode() != 0)
            return {};
        const QString converted = QDir(folder).filePath(base + QStringLiteral("_kaynak.ods"));
        QFile::remove(path);
        if (!QFile::rename(converted, path))
            return {};
    }
    return path;
}

} // namespace SheetFixtures
