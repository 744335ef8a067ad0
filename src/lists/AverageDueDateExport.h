#pragma once

#include "spreadsheet/SpreadsheetContent.h"
#include "spreadsheet/SpreadsheetRowSource.h"

class AverageDueDateModel;

// The calculator's grid as "Excel'e Aktar >>" writes it: its seven columns
// under their captions, the rows in the order they were added, and the
// footer's count and sums under their columns. Due dates are written as
// dates, the amount, day count, share and adjusted amount as numbers; a
// share not calculated yet leaves its cell empty, as the grid does.
class AverageDueDateExport : public SpreadsheetRowSource
{
public:
    explicit AverageDueDateExport(const AverageDueDateModel &rows);

    // What the export writes; `this` is its row source and must outlive it.
    SpreadsheetContent content();

    qint64 rowCount() const override;
    bool nextRow(QVariantList &cells) override;

private:
    const AverageDueDateModel &m_rows;
    int m_next = 0;
};
