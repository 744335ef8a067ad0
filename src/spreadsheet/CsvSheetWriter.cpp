/*
 * Writes rows as semicolon-separated lines into one file. Text gathers in a buffer that is encoded
 * to Windows-1254 and written whenever it reaches about a million characters, and once more in
 * finish. cellText makes the text for each cell according to its kind. The sheet's columns, row
 * numbers and row styles are not used. finish must be called for the last rows to reach the file.
 */
#include "CsvSheetWriter.h"

#include "SpreadsheetWriteFailure.h"
#include "text/Windows1254.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The limit is measured in UTF-16 characters of the pending text, not in encoded bytes.
constexpr qsizetype kFlushSize = 1 << 20;

// Commas need no quotes, as the separator is ";". A field 5" pipe becomes "5"" pipe".
QString quotedIfNeeded(const QString &text)
{
    static const QString needsQuotes = u";\"\r\n"_s;
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return needsQuotes.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

// Negative decimals keep up to 15 significant digits. 1234.5 gives 1234,5 with -1, and 3 gives
// 3,00 with 2.
QString numberText(double number, int decimals)
{
    QString text = decimals < 0 ? QString::number(number, 'g', 15) : QString::number(number, 'f', decimals);
    return text.replace(u'.', u',');
}

// Serial days count from 30 December 1899, and the fraction is the time of day. 45000.5 gives
// 15.03.2023 12:00:00, while a whole number gives the date alone.
QString dateText(double serialDay)
{
    const qint64 days = qint64(std::floor(serialDay));
    const QDate date = QDate(1899, 12, 30).addDays(days);
    const qint64 msecs = qRound64((serialDay - double(days)) * 86400000.0);
    if (msecs <= 0)
        return date.toString(u"dd.MM.yyyy"_s);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs))).toString(u"dd.MM.yyyy HH:mm:ss"_s);
}

} // namespace

CsvSheetWriter::CsvSheetWriter(const QString &path)
    : m_file(path)
{
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw SpreadsheetWriteFailure(errno, m_file.errorString());
}

qint64 CsvSheetWriter::rowsPerSheet() const
{
    // There is no row limit, so one sheet holds every row.
    return std::numeric_limits<qint64>::max();
}

void CsvSheetWriter::beginSheet(const QList<SpreadsheetColumn> &)
{
}

QString CsvSheetWriter::cellText(const SpreadsheetCell &cell)
{
    switch (cell.kind) {
    case SpreadsheetCell::Kind::Empty:
        return {};
    case SpreadsheetCell::Kind::Text:
        return quotedIfNeeded(cell.text);
    case SpreadsheetCell::Kind::Number:
        return numberText(cell.number, -1);
    case SpreadsheetCell::Kind::Amount:
        return numberText(cell.number, 2);
    case SpreadsheetCell::Kind::Date:
        return dateText(cell.number);
    }
    return {};
}

void CsvSheetWriter::writeRow(qint64, const QList<SpreadsheetCell> &cells, RowStyle)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            m_pending += u';';
        m_pending += cellText(cells.at(i));
    }
    m_pending += u"\r\n"_s;
    if (m_pending.size() >= kFlushSize)
        flush();
}

void CsvSheetWriter::flush()
{
    const QByteArray bytes = Windows1254::encode(m_pending);
    m_pending.clear();
    errno = 0;
    // errno is cleared first so that the reported number comes from this write or flush.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        throw SpreadsheetWriteFailure(errno, m_file.errorString());
}

void CsvSheetWriter::finish()
{
    flush();
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        throw SpreadsheetWriteFailure(errno, m_file.errorString());
}
