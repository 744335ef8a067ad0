/*
 * Formats dates and times with the regional patterns and parses typed dates. A run of 6 or 8
 * digits is cut into a two-digit day, a two-digit month and the rest as year. Any other text is
 * split on the first of '.', '/' or '-' that gives exactly three parts.
 */
#include "settings/DateFormat.h"

#include "settings/RegionalFormat.h"

#include <QList>

#include <algorithm>

namespace {

bool isAsciiDigits(QStringView text)
{
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QDate dateOf(QStringView day, QStringView month, QStringView year)
{
    if (day.size() > 2 || month.size() > 2 || (year.size() != 2 && year.size() != 4))
        return {};
    if (!isAsciiDigits(day) || !isAsciiDigits(month) || !isAsciiDigits(year))
        return {};
    // Two-digit years map to 2000–2099: "24" gives 2024.
    const int fullYear = year.size() == 2 ? 2000 + year.toInt() : year.toInt();
    return QDate(fullYear, month.toInt(), day.toInt());
}

} // namespace

QString DateFormat::format(QDate date)
{
    return date.toString(RegionalFormat::datePattern);
}

QString DateFormat::format(QTime time)
{
    return time.toString(RegionalFormat::timePattern);
}

QDate DateFormat::parse(QStringView text)
{
    const QStringView date = text.trimmed();
    if (isAsciiDigits(date)) {
        if (date.size() != 8 && date.size() != 6)
            return {};
        // For "050324" the pieces are "05", "03" and "24", giving 5 March 2024.
        return dateOf(date.first(2), date.sliced(2, 2), date.sliced(4));
    }
    // Mixed separators are refused: "5.3/2024" splits into two parts on '.' and two on '/', so no
    // separator gives three parts.
    for (const QChar separator : {u'.', u'/', u'-'}) {
        const QList<QStringView> parts = date.split(separator);
        if (parts.size() == 3)
            return dateOf(parts.at(0), parts.at(1), parts.at(2));
    }
    return {};
}
