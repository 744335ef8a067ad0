#pragma once

#include <QString>

// One column of a list over a dataset. Dates always read day.month.year;
// numbers follow `numberPattern` (",0.00 ;-,0.00 " for amounts), or are shown
// plainly with a decimal comma when it is empty. Text columns ignore it.
struct DatasetColumn
{
    QString caption;
    QString field;
    QString numberPattern;
};
