#include "PageComposer.h"

#include "BandSplitter.h"
#include "PageCountTexts.h"

#include "report/template/ReportPage.h"
#include "report/template/ReportUnits.h"

#include <utility>

namespace {

// Bands sized to fill the page exactly come out a hair taller or shorter
// through millimetre conversions; so much is no reason to break.
constexpr double tolerance = 0.01;

} // namespace

PageComposer::PageComposer(const ReportPage &page, double footerHeight, PreparedReport &report,
                           PageCountTexts *pageCounts, std::function<void()> breakPage)
    : m_breakPage(std::move(breakPage))
    , m_report(report)
    , m_pageCounts(pageCounts)
{
    const double unit = ReportUnits::perMillimetre;
    m_blank.size = QSizeF(page.paperWidth * unit, page.paperHeight * unit);
    m_blank.margins = QMarginsF(page.margins.left() * unit, page.margins.top() * unit, page.margins.right() * unit,
                                page.margins.bottom() * unit);
    m_left = m_blank.margins.left();
    m_bodyTop = m_blank.margins.top();
    m_bodyBottom = m_blank.size.height() - m_blank.margins.bottom() - footerHeight;
}

void PageComposer::startPage()
{
    m_report.pages.append(m_blank);
    m_y = m_bodyTop;
    m_contentTop = m_bodyTop;
    m_footerY = m_bodyBottom;
    m_hasContent = false;
}

void PageComposer::finishPage()
{
    PreparedPage &page = m_report.pages.last();
    for (PreparedText &text : page.texts) {
        // A text shared with the template or another page stays shared.
        if (text.text.isDetached() && text.text.capacity() > text.text.size())
            text.text.squeeze();
    }
    page.texts.squeeze();
    page.bands.squeeze();
    page.lines.squeeze();
    page.rectangles.squeeze();
    page.pictures.squeeze();
}

void PageComposer::placeHeader(const RenderedBand &band)
{
    put(band, m_y);
    m_y += band.height;
    m_contentTop = m_y;
}

void PageComposer::place(const RenderedBand &band)
{
    if (m_keepDepth > 0)
        m_kept.push_back(band);
    else
        placeNow(band);
}

void PageComposer::placeFooter(const RenderedBand &band)
{
    put(band, m_footerY);
    m_footerY += band.height;
}

void PageComposer::endKeepTogether()
{
    if (--m_keepDepth > 0)
        return;
    std::vector<RenderedBand> kept = std::exchange(m_kept, {});
    double height = 0.0;
    for (const RenderedBand &band : kept)
        height += band.height;
    // A first band that starts a page of its own breaks when it is placed.
    if (m_hasContent && m_y + height > m_bodyBottom + tolerance && !kept.empty() && !kept.front().startNewPage)
        m_breakPage();
    for (const RenderedBand &band : kept)
        placeNow(band);
}

void PageComposer::placeNow(const RenderedBand &band)
{
    // A band that fits a page goes whole onto the next page when it does not
    // fit here; a taller one starts where it is and goes on over the pages.
    const bool fitsAPage = band.height <= m_bodyBottom - m_contentTop + tolerance;
    if (m_hasContent && (band.startNewPage || (fitsAPage && m_y + band.height > m_bodyBottom + tolerance)))
        m_breakPage();
    RenderedBand rest = band;
    while (m_y + rest.height > m_bodyBottom + tolerance && m_y < m_bodyBottom) {
        auto [above, below] = BandSplitter::split(rest, m_bodyBottom - m_y);
        // What cannot be split (a picture taller than a page) is cut at the
        // page's edge rather than moved on forever.
        if (below.height >= rest.height)
            break;
        put(above, m_y);
        m_hasContent = true;
        m_breakPage();
        rest = std::move(below);
    }
    put(rest, m_y);
    m_y += rest.height;
    m_hasContent = true;
}

void PageComposer::put(const RenderedBand &band, double top)
{
    PreparedPage &page = m_report.pages.last();
    const QPointF origin(m_left, top);
    page.bands.append({band.name, top, band.height});
    for (PreparedRectangle rectangle : band.rectangles) {
        rectangle.rect.translate(origin);
        page.rectangles.append(rectangle);
    }
    for (PreparedPicture picture : band.pictures) {
        picture.rect.translate(origin);
        picture.clip.translate(origin);
        page.pictures.append(picture);
    }
    for (PreparedLine line : band.lines) {
        line.from += origin;
        line.to += origin;
        page.lines.append(line);
    }
    if (m_pageCounts && !band.pageCounts.isEmpty())
        m_pageCounts->placed(int(m_report.pages.size()) - 1, page.texts.size(), band.pageCounts);
    for (PreparedText text : band.texts) {
        text.rect.translate(origin);
        text.clip.translate(origin);
        page.texts.append(text);
    }
    for (TextOverflow overflow : band.overflows) {
        overflow.page = int(m_report.pages.size());
        m_report.overflows.append(overflow);
    }
}
