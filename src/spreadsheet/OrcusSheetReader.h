#pragma once

#include "OrcusNumberFormats.h"
#include "SheetCells.h"
#include "SheetReader.h"

// The first sheet of an Excel workbook (.xlsx) or an OpenDocument
// spreadsheet (.ods) through liborcus. The whole first sheet is parsed
// into memory when the reader is made, so a damaged file is refused before
// any cell is read.
class OrcusSheetReader : public SheetReader
{
public:
    enum class Format { Xlsx, Ods };

    OrcusSheetReader(const QString &fileName, Format format); // throws SheetReadError

    int rowCount() const override { return m_cells.rowCount(); }
    int columnCount() const override { return m_cells.columnCount(); }
    QString cellText(int row, int column) const override;

private:
    SheetCells m_cells;
    OrcusNumberFormats m_numberFormats;
};
