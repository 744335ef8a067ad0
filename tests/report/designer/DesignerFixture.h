#pragma once

#include "report/template/BandRelations.h"
#include "report/template/ReportTemplate.h"

#include <QRectF>

using namespace Qt::StringLiterals;

// A one-page template as a print command might hand to the designer: a
// title and a data band over the notes, a memo in each.
inline ReportTemplate noteListTemplate()
{
    ReportTemplate report;
    ReportPage page;
    page.name = u"Page1"_s;
    ReportBand title;
    title.kind = ReportBandKind::ReportTitle;
    title.name = u"ReportTitle1"_s;
    title.geometry = QRectF(0, 20, 718, 40);
    ReportObject heading;
    heading.name = u"Baslik"_s;
    heading.geometry = QRectF(0, 0, 300, 24);
    heading.text = u"Senet Listesi"_s;
    title.objects.append(heading);
    ReportBand data;
    data.kind = ReportBandKind::MasterData;
    data.name = u"MasterData1"_s;
    data.dataSetName = u"Fr_Senet_Tutar"_s;
    data.geometry = QRectF(0, 90, 718, 30);
    ReportObject amount;
    amount.name = u"Tutar"_s;
    amount.geometry = QRectF(40, 5, 120, 20);
    amount.text = u"[Fr_Senet_Tutar.\"TUTAR\"]"_s;
    data.objects.append(amount);
    page.bands = {title, data};
    BandRelations::resolve(page);
    report.pages.append(page);
    report.datasets.append({u"Fr_Senet_Tutar"_s, {}});
    return report;
}
