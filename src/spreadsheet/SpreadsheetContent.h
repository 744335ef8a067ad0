#pragma once

#include "SpreadsheetColumn.h"
#include "SpreadsheetFooterCell.h"

#include <QList>

class SpreadsheetRowSource;

// What an export writes: the caption row, every row the source gives and,
// under them, the footer summaries.
struct SpreadsheetContent
{
    QList<SpreadsheetColumn> columns;
    SpreadsheetRowSource *rows = nullptr;
    QList<SpreadsheetFooterCell> footer;
};
