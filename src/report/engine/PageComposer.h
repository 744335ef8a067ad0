#pragma once

#include "PreparedReport.h"
#include "RenderedBand.h"

#include <functional>
#include <vector>

struct ReportPage;

// Lays printed bands down the pages of one template page: each band below
// the last, a new page when a band does not fit above the page footer's
// room or asks for one. A band taller than a whole page is split over as
// many pages as it needs (BandSplitter). Bands printed while bands are kept together wait,
// and go to a fresh page as a whole when they do not fit where they are.
// Starting a page is the caller's (through `breakPage`), as only it knows
// how to print the page footer and header.
class PageCountTexts;

class PageComposer
{
public:
    // Pages are appended to `report`; texts waiting for the page count are
    // told to `pageCounts` (may be null when none wait) where they land.
    PageComposer(const ReportPage &page, double footerHeight, PreparedReport &report, PageCountTexts *pageCounts,
                 std::function<void()> breakPage);

    void startPage();
    // A page header: at the top, and not counted as the page's content.
    void placeHeader(const RenderedBand &band);
    void place(const RenderedBand &band);
    // The page footer and its children, one below the other in the room
    // kept for them at the bottom.
    void placeFooter(const RenderedBand &band);
    // The page is whole: what it holds is kept at its exact size, since a
    // long report keeps thousands of pages.
    void finishPage();

    void beginKeepTogether() { ++m_keepDepth; }
    void endKeepTogether();

private:
    void put(const RenderedBand &band, double top);
    void placeNow(const RenderedBand &band);

    PreparedPage m_blank;
    double m_left = 0.0;
    double m_bodyTop = 0.0;
    double m_bodyBottom = 0.0;
    std::function<void()> m_breakPage;
    PreparedReport &m_report;
    PageCountTexts *m_pageCounts;
    double m_y = 0.0;
    double m_contentTop = 0.0; // below the page header and reprinted headers
    double m_footerY = 0.0;
    bool m_hasContent = false;
    int m_keepDepth = 0;
    std::vector<RenderedBand> m_kept;
};
