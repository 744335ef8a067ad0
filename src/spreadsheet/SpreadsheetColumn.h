#pragma once

#include <QString>

#include <algorithm>

// One column of an exported list: the caption written above it and the kind
// of value its cells hold. The kind decides how a cell is written: a Number
// or Amount as a number the spreadsheet can add up (an Amount shown with two
// decimals and thousands grouping), a Date as a date shown day.month.year,
// Text as it is. A value that does not fit its column's kind is written as
// text, never dropped.
struct SpreadsheetColumn
{
    enum class Kind { Text, Number, Amount, Date };

    QString caption;
    Kind kind = Kind::Text;

    // Width in characters: room for the caption and for a typical value.
    int widthInCharacters() const
    {
        const int valueWidth = kind == Kind::Date ? 11 : kind == Kind::Amount ? 14 : 10;
        return std::max(valueWidth, int(caption.size()) + 2);
    }
};
