#pragma once

#include "PageCountText.h"
#include "PreparedLine.h"
#include "PreparedPicture.h"
#include "PreparedRectangle.h"
#include "PreparedText.h"
#include "TextOverflow.h"

#include <QList>
#include <QString>

// One printing of a band, measured and drawn relative to the band's top left
// corner, waiting to be given its place on a page.
struct RenderedBand
{
    QString name;
    double height = 0.0;
    bool startNewPage = false;
    QList<PreparedRectangle> rectangles;
    QList<PreparedPicture> pictures;
    QList<PreparedLine> lines;
    QList<PreparedText> texts;
    QList<TextOverflow> overflows;
    QList<PageCountText> pageCounts; // texts waiting for the page count
};
