#pragma once

#include "SheetWriter.h"

#include <QtGlobal>

// The cell formats (XF records) our workbooks hold after the 15 style
// formats and the default cell format the format requires: dates shown
// day.month.year, amounts with two decimals and grouping, and the bold
// versions used by captions and footers.
namespace BiffCellStyle {

enum Index : quint16 {
    General = 15,
    Date,
    Amount,
    BoldGeneral,
    BoldDate,
    BoldAmount,
    End
};

inline quint16 of(const SpreadsheetCell &cell, SheetWriter::RowStyle style)
{
    const bool bold = style != SheetWriter::RowStyle::Data;
    switch (cell.kind) {
    case SpreadsheetCell::Kind::Date:
        return bold ? BoldDate : Date;
    case SpreadsheetCell::Kind::Amount:
        return bold ? BoldAmount : Amount;
    default:
        return bold ? BoldGeneral : General;
    }
}

} // namespace BiffCellStyle
