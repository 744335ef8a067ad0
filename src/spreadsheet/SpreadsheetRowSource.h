#pragma once

#include <QVariant>

// Hands the rows of a list to an export one at a time, in the order the list
// shows them, so that a million rows are never copied whole. Each row holds
// one value per column of the export, in the columns' order; a null value
// leaves its cell empty.
class SpreadsheetRowSource
{
public:
    virtual ~SpreadsheetRowSource() = default;

    // How many rows nextRow() will give, for the progress shown; -1 when not
    // known in advance.
    virtual qint64 rowCount() const = 0;

    // Fills `cells` with the next row; false once every row has been given.
    virtual bool nextRow(QVariantList &cells) = 0;
};
