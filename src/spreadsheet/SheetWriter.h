#pragma once

#include "SpreadsheetCell.h"

#include <QList>

// One file format behind the export. The export decides where sheets begin
// and which rows are captions and footers; a writer only lays the cells out
// in its format. Rows arrive in order, sheet after sheet; nothing is
// promised to be on disk before finish(). Failures throw
// SpreadsheetWriteFailure.
class SheetWriter
{
public:
    enum class RowStyle { Caption, Data, Footer };

    virtual ~SheetWriter() = default;

    // The rows one sheet holds, captions and footer included.
    virtual qint64 rowsPerSheet() const = 0;
    virtual void beginSheet(const QList<SpreadsheetColumn> &columns) = 0;
    // `cells` holds one cell per column; `row` counts from 0 within the sheet.
    virtual void writeRow(qint64 row, const QList<SpreadsheetCell> &cells, RowStyle style) = 0;
    virtual void finish() = 0;
};
