#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

// Dates and times written with the date-time patterns templates use, in Turkish:
// d dd ddd dddd (day, with short and long day names), ddddd (the short date
// 05.03.2024), m mm mmm mmmm (month, with names), yy yyyy, h hh, n nn
// (minutes; an "m" right after an hour is minutes too), s ss, z zzz, am/pm
// and a/p (12-hour clock), c (date and time), "/" the date separator ".",
// ":" the time separator. Letters are case-insensitive; text in single or
// double quotes and every other character is copied.
class DateTimePattern
{
public:
    static QString format(const QDateTime &moment, QStringView pattern);
};
