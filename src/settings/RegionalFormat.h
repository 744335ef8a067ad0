#pragma once

#include <QChar>
#include <QStringView>

// The number, date and time forms the program uses everywhere, whatever the
// machine's own regional settings say: 1.234.567,89 and 31.12.2024 23:59:00.
struct RegionalFormat
{
    static constexpr QChar thousandSeparator{u'.'};
    static constexpr QChar decimalSeparator{u','};
    static constexpr QChar dateSeparator{u'.'};
    static constexpr QStringView datePattern{u"dd.MM.yyyy"};
    static constexpr QStringView timePattern{u"HH:mm:ss"};
    // How amounts are shown: thousands grouped, two decimals, a trailing blank.
    static constexpr QStringView amountPattern{u",0.00 ;-,0.00 "};

    // Makes these forms the process's own, so that what the toolkit formats
    // by itself (calendars, spin boxes, month and day names) agrees with
    // the program's texts.
    static void applyToProgram();
};
