/*
 * Records where each page-count text landed and writes the count into it once the report is whole.
 * placed() must be called as each band is put on its page. fill() must come after the last page,
 * because it takes the count from report.pages.
 */
#include "PageCountTexts.h"

#include "MemoTextFit.h"
#include "PreparedReport.h"
#include "report/expression/ReportDisplayFormatter.h"
#include "report/template/FontMapping.h"
#include "report/template/ReportObject.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString PageCountTexts::placeholder()
{
    return u"…"_s;
}

void PageCountTexts::placed(int pageIndex, qsizetype firstText, const QList<PageCountText> &texts)
{
    // Offsetting by firstText turns the band's text index into an index among the page's texts;
    // firstText 12 and band text 3 give page text 15.
    for (const PageCountText &text : texts)
        m_placed.append({pageIndex, firstText + text.text, text});
}

void PageCountTexts::fill(PreparedReport &report) const
{
    const QVariant count(int(report.pages.size()));
    const qsizetype overflowsBefore = report.overflows.size();
    for (const Placed &placed : m_placed) {
        const ReportObject &object = *placed.waiting.object;
        PreparedText &text = report.pages[placed.page].texts[placed.text];
        // The formatted count goes between the pieces: pieces A and B with a count of 7 give A7B.
        text.text = placed.waiting.pieces.join(ReportDisplayFormatter::format(count, object.displayFormat));
        // Refitted with growsDown false, so the memo's inner box binds in height as well as in
        // width.
        const FittedText fitted = MemoTextFit::fit(object, FontMapping::font(object.font), text.text,
                                                   MemoTextFit::innerRect(object.geometry).size(), false);
        text.restyle([&fitted](PreparedTextStyle &style) {
            style.font = fitted.font;
            style.wrap = fitted.wrap;
        });
        // Overflow pages are counted from one, hence page + 1.
        if (!fitted.fits)
            report.overflows.append({placed.page + 1, placed.waiting.bandName, object.name, text.text});
    }
    // Listed by page, as a report that knew its count from the start lists them.
    if (report.overflows.size() > overflowsBefore) {
        // stable_sort keeps the order within each page, so overflows added here follow the earlier
        // overflows of the same page.
        std::stable_sort(report.overflows.begin(), report.overflows.end(),
                         [](const TextOverflow &a, const TextOverflow &b) { return a.page < b.page; });
    }
}
