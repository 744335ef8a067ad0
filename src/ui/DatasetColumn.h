#pragma once

#include <QHash>
#include <QString>

// One column of a list over a dataset. Dates always read day.month.year;
// numbers follow `numberPattern` (",0.00 ;-,0.00 " for amounts), or are shown
// plainly with a decimal comma when it is empty. Text columns ignore it.
// A value whose formatted text `valueCaptions` names is shown by its caption
// instead (a paid flag 1 reads "Ödendi"), wherever the list shows, sorts or
// searches it. A column with a `maskText` shows that text for every value
// that is not empty, and never the value itself (stored passwords).
struct DatasetColumn
{
    QString caption;
    QString field;
    QString numberPattern;
    QHash<QString, QString> valueCaptions{};
    QString maskText{};
};
