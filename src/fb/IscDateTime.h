#pragma once

#include <QDateTime>

#include <ibase.h>

namespace fb {

// Firebird's date and time encodings: ISC_DATE counts days from 1858-11-17,
// ISC_TIME counts 1/10000 seconds from midnight.
namespace IscDateTime {

QDate toDate(ISC_DATE date);
ISC_DATE fromDate(QDate date);
QTime toTime(ISC_TIME time);
ISC_TIME fromTime(QTime time);
QDateTime toDateTime(const ISC_TIMESTAMP &timestamp);
ISC_TIMESTAMP fromDateTime(const QDateTime &dateTime);

} // namespace IscDateTime
} // namespace fb
