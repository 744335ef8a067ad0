#pragma once

#include <QString>

// The first sheet of a workbook as the card import reads it: the text of a
// cell by row and column, both counted from 1 as the sheet shows them. A
// cell outside the used area is empty. Opening is done by
// SheetReaderFactory, which refuses what is no readable workbook.
class SheetReader
{
public:
    virtual ~SheetReader() = default;

    // The last row and column that hold anything.
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString cellText(int row, int column) const = 0;
};
