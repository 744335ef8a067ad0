#pragma once

#include "PreservedXml.h"
#include "ReportObject.h"

#include <QList>
#include <QRectF>
#include <QString>

enum class ReportBandKind {
    ReportTitle, ReportSummary, PageHeader, PageFooter, Header, Footer,
    MasterData, DetailData, SubdetailData, GroupHeader, GroupFooter, Child
};

// A band of a page. Its top is only where it sits in the designer: what a
// header, footer or group belongs to follows from that design order and is
// held in the relation fields (band names), filled by BandRelations.
struct ReportBand
{
    ReportBandKind kind = ReportBandKind::MasterData;
    QString name;
    QRectF geometry;

    QString dataSetName;
    QString condition; // group header
    QString filter;
    QString childName; // the child band printed after this one
    bool startNewPage = false;
    bool stretched = false;
    bool keepTogether = false;
    bool reprintOnNewPage = false; // header, group header: again on each page its data continues on

    QList<ReportObject> objects;

    // Relations by design order.
    QString dataBand;    // header, footer, group header, group footer: the data band served
    QString groupHeader; // group footer: the group header it closes
    QString masterBand;  // detail and subdetail data: the data band one level up
    QString parentBand;  // child: the band whose Child names it

    PreservedXml preserved;

    bool isData() const;
    int dataLevel() const; // 1 master, 2 detail, 3 subdetail, 0 otherwise

    bool operator==(const ReportBand &) const = default;
};
