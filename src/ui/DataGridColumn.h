#pragma once

#include "ui/DatasetColumn.h"

#include <QColor>

// One column of a DataGrid: what it shows (a DatasetColumn) and where. The
// fixed left and right bands stay in view while the middle band scrolls
// sideways. A hidden column stays in the model (footers, sorting and
// searching can still use it) but is shown in no band.
struct DataGridColumn
{
    enum class Band { Left, Middle, Right };

    DatasetColumn column;
    Band band = Band::Middle;
    bool hidden = false;
    int width = 100;
    bool filterable = true; // whether the filter row offers an entry under it
    QColor textColor;       // invalid: the palette's text colour
};
