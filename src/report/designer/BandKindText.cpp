/*
 * Maps each band kind to the texts the designer shows for it and to its vertical rank on the page.
 * all lists twelve kinds; caption gives the Turkish label, menuText adds the role to the three
 * data kinds, namePrefix gives the stem DesignNames::unique builds new band names from, and title
 * joins caption, name and dataset for the caption strip. BandEdits uses the rank to place a new
 * band.
 */
#include "BandKindText.h"

using namespace Qt::StringLiterals;

QList<ReportBandKind> BandKindText::all()
{
    return {ReportBandKind::ReportTitle,  ReportBandKind::PageHeader,    ReportBandKind::PageFooter,
            ReportBandKind::MasterData,   ReportBandKind::DetailData,    ReportBandKind::SubdetailData,
            ReportBandKind::GroupHeader,  ReportBandKind::GroupFooter,   ReportBandKind::Header,
            ReportBandKind::Footer,       ReportBandKind::ReportSummary, ReportBandKind::Child};
}

QString BandKindText::caption(ReportBandKind kind)
{
    switch (kind) {
    case ReportBandKind::ReportTitle: return u"Başlık"_s;
    case ReportBandKind::ReportSummary: return u"Özet"_s;
    case ReportBandKind::PageHeader: return u"Sayfa Üstü"_s;
    case ReportBandKind::PageFooter: return u"Sayfa Altı"_s;
    case ReportBandKind::Header: return u"Üst Bilgi"_s;
    case ReportBandKind::Footer: return u"Alt Bilgi"_s;
    case ReportBandKind::MasterData: return u"Veri Bandı"_s;
    case ReportBandKind::DetailData: return u"Detay Veri Bandı"_s;
    case ReportBandKind::SubdetailData: return u"Alt Detay Veri Bandı"_s;
    case ReportBandKind::GroupHeader: return u"Grup Üstü"_s;
    case ReportBandKind::GroupFooter: return u"Grup Altı"_s;
    case ReportBandKind::Child: return u"Alt Bant"_s;
    }
    // Only a value outside the listed enumerators gets here, giving an empty caption.
    return {};
}

QString BandKindText::menuText(ReportBandKind kind)
{
    switch (kind) {
    case ReportBandKind::MasterData: return u"Veri Bandı (ana)"_s;
    case ReportBandKind::DetailData: return u"Veri Bandı (detay)"_s;
    case ReportBandKind::SubdetailData: return u"Veri Bandı (alt detay)"_s;
    // Every other kind reads as its caption.
    default: return caption(kind);
    }
}

QString BandKindText::namePrefix(ReportBandKind kind)
{
    switch (kind) {
    case ReportBandKind::ReportTitle: return u"ReportTitle"_s;
    case ReportBandKind::ReportSummary: return u"ReportSummary"_s;
    case ReportBandKind::PageHeader: return u"PageHeader"_s;
    case ReportBandKind::PageFooter: return u"PageFooter"_s;
    case ReportBandKind::Header: return u"Header"_s;
    case ReportBandKind::Footer: return u"Footer"_s;
    case ReportBandKind::MasterData: return u"MasterData"_s;
    case ReportBandKind::DetailData: return u"DetailData"_s;
    case ReportBandKind::SubdetailData: return u"SubdetailData"_s;
    case ReportBandKind::GroupHeader: return u"GroupHeader"_s;
    case ReportBandKind::GroupFooter: return u"GroupFooter"_s;
    case ReportBandKind::Child: return u"Child"_s;
    }
    return {};
}

int BandKindText::pageRank(ReportBandKind kind)
{
    switch (kind) {
    case ReportBandKind::ReportTitle: return 0;
    case ReportBandKind::PageHeader: return 1;
    case ReportBandKind::ReportSummary: return 3;
    case ReportBandKind::PageFooter: return 4;
    // Data, header, footer, group and child bands all fall here, so their order among one another
    // comes from belowBand, not from rank.
    default: return bodyRank;
    }
}

QString BandKindText::title(const ReportBand &band)
{
    QString text = u"%1: %2"_s.arg(caption(band.kind), band.name);
    // Only a data band with a dataset gets the suffix, so a group header reads e.g. "Grup Üstü:
    // GroupHeader1".
    if (band.isData() && !band.dataSetName.isEmpty())
        text += u" (%1)"_s.arg(band.dataSetName);
    return text;
}
