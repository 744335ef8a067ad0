#pragma once

#include "PreparedBand.h"
#include "PreparedLine.h"
#include "PreparedPicture.h"
#include "PreparedRectangle.h"
#include "PreparedText.h"

#include <QList>
#include <QMarginsF>
#include <QSizeF>

// One page ready to paint: everything positioned in page coordinates, report
// units from the paper's top left corner. A painter draws rectangles (fill,
// then frame), pictures, lines and texts in that order and decides nothing.
struct PreparedPage
{
    QSizeF size; // report units, as the page lies
    QMarginsF margins; // report units
    QList<PreparedBand> bands;
    QList<PreparedRectangle> rectangles;
    QList<PreparedPicture> pictures;
    QList<PreparedLine> lines;
    QList<PreparedText> texts;
};
