#pragma once

#include "report/template/ReportBand.h"

#include <QList>
#include <QString>

// How the designer names the kinds of band: the caption over a band, the
// entry of the "add band" menu, the prefix of new band names, and where on
// the page a new band of the kind goes.
class BandKindText
{
public:
    static QList<ReportBandKind> all();
    static QString caption(ReportBandKind kind);
    static QString menuText(ReportBandKind kind);
    static QString namePrefix(ReportBandKind kind);
    // Where bands of the kind sit from the top of the page: title, page
    // header, the body (data bands and what goes with them), summary, page
    // footer. Body bands share one rank.
    static int pageRank(ReportBandKind kind);
    static constexpr int bodyRank = 2;
    // The caption strip text, e.g. "Veri Bandı: MasterData1 (Fr_Senet_Tutar)".
    static QString title(const ReportBand &band);
};
