#pragma once

#include "SpreadsheetColumn.h"

#include <QString>
#include <QVariant>

// A value as a format writer writes it, decided once from the value and its
// column. Dates travel as the spreadsheets' serial day number (days since
// 30.12.1899, the time of day as the fraction), which every format stores.
struct SpreadsheetCell
{
    enum class Kind { Empty, Text, Number, Amount, Date };

    Kind kind = Kind::Empty;
    double number = 0;
    QString text;

    static SpreadsheetCell of(const QVariant &value, SpreadsheetColumn::Kind column);
    static SpreadsheetCell ofText(const QString &text);
};
