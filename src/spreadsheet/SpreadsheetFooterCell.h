#pragma once

#include <QVariant>

// A summary written under the rows, under its column: a number (a count, a
// sum) stays a number in the column's format, anything else is text.
struct SpreadsheetFooterCell
{
    int column = 0;
    QVariant value;
};
