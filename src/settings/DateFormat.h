#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

// Dates and times in the program's form: 05.03.2024 and 14:05:33.
class DateFormat
{
public:
    static QString format(QDate date); // empty for an invalid date
    static QString format(QTime time);

    // A date as a Turkish user types it: day, month and year separated by
    // ".", "/" or "-" (one kind per date), or run together as "05032024" or
    // "050324"; a two-digit year is 20yy. Surrounding blanks are allowed.
    // An invalid QDate for anything else and for days that do not exist.
    static QDate parse(QStringView text);
};
