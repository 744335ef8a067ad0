/*
 * Converts between Qt's date and time types and Firebird's day and tick counts by shifting Julian
 * days and scaling milliseconds.
 */
#include "IscDateTime.h"

namespace fb::IscDateTime {

namespace {
constexpr qint64 kJulianDayOfIscZero = 2400001; // 1858-11-17
}

QDate toDate(ISC_DATE date)
{
    return QDate::fromJulianDay(kJulianDayOfIscZero + date);
}

ISC_DATE fromDate(QDate date)
{
    return ISC_DATE(date.toJulianDay() - kJulianDayOfIscZero);
}

QTime toTime(ISC_TIME time)
{
    // Dividing by ten drops the finest digit: 12345 ticks become 1234 ms.
    return QTime::fromMSecsSinceStartOfDay(int(time / 10));
}

ISC_TIME fromTime(QTime time)
{
    return ISC_TIME(time.msecsSinceStartOfDay()) * 10;
}

QDateTime toDateTime(const ISC_TIMESTAMP &timestamp)
{
    return QDateTime(toDate(timestamp.timestamp_date), toTime(timestamp.timestamp_time));
}

ISC_TIMESTAMP fromDateTime(const QDateTime &dateTime)
{
    return {fromDate(dateTime.date()), fromTime(dateTime.time())};
}

} // namespace fb::IscDateTime
