#pragma once

#include "settings/ScaledNumber.h"

#include <QString>
#include <QStringView>

#include <optional>

// Numbers in the program's Turkish form, written with the number patterns
// used across the program (",0.00 ;-,0.00 ", "#,##0.00",
// "Kayıt :,0", ...):
//  - up to three sections "positive;negative;zero"; a negative value shown
//    with a section of its own gets no minus sign of its own; an absent or
//    empty negative or zero section falls back to the positive one (with a
//    minus sign before the first digit for negatives);
//  - "0" a required digit, "#" an optional digit, "." the decimal point
//    (shown as ","), "," anywhere switches on thousands grouping (shown as
//    "."); text in quotes and every other character is kept where it stands;
//  - values are rounded half away from zero to the section's decimals; a
//    value that rounds to zero is shown as zero, never as "-0,00".
// An empty pattern gives the plain value with a decimal comma.
class NumberFormat
{
public:
    static QString format(double value, QStringView pattern);
    static QString format(ScaledNumber value, QStringView pattern);

    // A number as a Turkish user types it: "1.234,56", "1234,56", "-12,5",
    // surrounding blanks allowed. Dots must form correct thousands groups;
    // at most one comma. The result keeps the decimals typed (12,50 is 1250
    // at scale -2). None for anything else, for more than `maxDecimals`
    // decimals (when not negative) and for more than 18 digits.
    static std::optional<ScaledNumber> parse(QStringView text, int maxDecimals = -1);
};
