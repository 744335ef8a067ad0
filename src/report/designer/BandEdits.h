#pragma once

#include "report/template/ReportTemplate.h"

#include <QString>

// The edits of a page's bands. Bands are shown stacked in design order with a
// gap for their captions; after an edit that changes the stack the bands are
// laid out again and their relations worked out anew, so that headers,
// footers and details keep serving the bands they sit next to.
class BandEdits
{
public:
    static constexpr double defaultHeight = 22.677165; // 6 mm
    static constexpr double captionGap = 22.677165;

    static ReportBand *find(ReportPage &page, const QString &name);
    // Width of the page between its margins, the width every band has.
    static double contentWidth(const ReportPage &page);
    // Adds a band and returns its name. A body band (data band, header,
    // footer, group or child) goes below `belowBand` when that is a body band
    // too, else after the other body bands; title and page header go on top,
    // summary and page footer at the bottom.
    static QString add(ReportTemplate &report, int pageIndex, ReportBandKind kind, const QString &dataSetName,
                       const QString &belowBand);
    // Removes the band with its objects; a band naming it as its child no
    // longer does.
    static void remove(ReportPage &page, const QString &name);
    // Runs the data band over the dataset, which the template then lists, so
    // that it is offered again the next time the template is designed.
    static void setDataset(ReportTemplate &report, int pageIndex, const QString &bandName, const QString &dataSetName);
    static void setHeight(ReportPage &page, const QString &name, double height);
    // Makes the band tall enough for all its objects.
    static void fitObjects(ReportPage &page, const QString &name);
    // Stacks the bands in design order from the top, one caption gap apart,
    // and resolves their relations.
    static void restack(ReportPage &page);
};
