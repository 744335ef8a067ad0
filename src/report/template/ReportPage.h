#pragma once

#include "PreservedXml.h"
#include "ReportBand.h"

#include <QList>
#include <QMarginsF>
#include <QString>

enum class PageOrientation { Portrait, Landscape };

// A printed page: paper and margins in millimetres, the width and height as
// the page lies (a landscape A4 page is 297 wide), and its bands in the order
// the file lists them.
struct ReportPage
{
    static constexpr int paperSizeA4 = 9;
    static constexpr int paperSizeCustom = 256;

    QString name;
    int paperSize = paperSizeA4;
    PageOrientation orientation = PageOrientation::Portrait;
    double paperWidth = 210.0;
    double paperHeight = 297.0;
    QMarginsF margins{10.0, 10.0, 10.0, 10.0};
    QList<ReportBand> bands;

    PreservedXml preserved;

    const ReportBand *band(const QString &bandName) const;

    bool operator==(const ReportPage &) const = default;
};
