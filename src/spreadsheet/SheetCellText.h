#pragma once

#include <QString>

class QDate;
class QDateTime;

// A cell's value as the text the import stores, in the program's formats:
// whole numbers as their digits (an identity number never turns into
// 1.2345678901E10), other numbers with a decimal comma and no grouping,
// dates day.month.year with the time only when there is one.
namespace SheetCellText {

QString ofNumber(double value);
QString ofDateTime(const QDateTime &value);
// `serial` counts days since `origin` (30.12.1899 for most workbooks), the
// time of day as the fraction.
QString ofSerialDate(double serial, const QDate &origin);
QString ofBoolean(bool value);

} // namespace SheetCellText
