/*
 * Walks every object of every band on every page and fits each memo's fixed text to its inner box,
 * using the font the object maps to. Each text that does not fit is listed with its band and
 * object names.
 */
#include "FixedTextCheck.h"

#include "MemoTextFit.h"
#include "report/template/FontMapping.h"
#include "report/template/ReportTemplate.h"

namespace {

bool printsFixedText(const ReportObject &object)
{
    const bool memo = object.kind == ReportObjectKind::Memo || object.kind == ReportObjectKind::SystemMemo;
    // Text with allowExpressions and a '[' may change with the data, so it is skipped; empty text
    // prints a bound field and is skipped too.
    return memo && !object.text.isEmpty() && !(object.allowExpressions && object.text.contains(u'['));
}

} // namespace

QList<TextOverflow> FixedTextCheck::of(const ReportTemplate &reportTemplate)
{
    QList<TextOverflow> overflows;
    for (const ReportPage &page : reportTemplate.pages) {
        for (const ReportBand &band : page.bands) {
            for (const ReportObject &object : band.objects) {
                if (!printsFixedText(object))
                    continue;
                // An ActualHeight memo in a stretched band may grow down, as in BandRenderer, so
                // it is fitted the same way.
                const bool growsDown = band.stretched && object.stretchMode == StretchMode::ActualHeight;
                const FittedText fitted =
                    MemoTextFit::fit(object, FontMapping::font(object.font), object.text,
                                     MemoTextFit::innerRect(object.geometry).size(), growsDown);
                if (!fitted.fits)
                    overflows.append({0, band.name, object.name, object.text});
            }
        }
    }
    return overflows;
}
