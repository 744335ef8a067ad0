#pragma once

#include "report/template/BandRelations.h"
#include "report/template/ReportTemplate.h"

#include <QRectF>
#include <QString>

using namespace Qt::StringLiterals;

// Small templates written in code: a page of 100 x 60 mm with 10 mm margins
// (378 x 227 units, 151 units between the margins), bands stacked in the
// order they are added, as the designer would stack them.
class ReportBuilder
{
public:
    ReportBuilder()
    {
        ReportPage page;
        page.name = u"Page1"_s;
        page.paperSize = ReportPage::paperSizeCustom;
        page.paperWidth = 100.0;
        page.paperHeight = 60.0;
        m_template.pages.append(page);
    }

    static ReportObject memo(const QString &name, double left, double width, const QString &text, double height = 20.0)
    {
        ReportObject object;
        object.name = name;
        object.geometry = QRectF(left, 0.0, width, height);
        object.text = text;
        return object;
    }

    ReportBand &band(ReportBandKind kind, const QString &name, double height, const QList<ReportObject> &objects,
                     const QString &dataSetName = {})
    {
        ReportBand band;
        band.kind = kind;
        band.name = name;
        band.geometry = QRectF(0.0, m_nextTop, 302.0, height);
        band.dataSetName = dataSetName;
        band.objects = objects;
        m_nextTop += height + 10.0;
        m_template.pages.first().bands.append(band);
        return m_template.pages.first().bands.last();
    }

    ReportPage &page() { return m_template.pages.first(); }

    const ReportTemplate &build()
    {
        BandRelations::resolve(m_template.pages.first());
        return m_template;
    }

private:
    ReportTemplate m_template;
    double m_nextTop = 0.0;
};
