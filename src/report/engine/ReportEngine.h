#pragma once

#include "PreparedReport.h"

#include <functional>

class ReportEvaluationContext;
struct ReportTemplate;

// Prints a template over the sources bound in the context into pages ready
// to paint. The template's band relations must be resolved (the reader does
// it; a template built in code calls BandRelations::resolve). A detail
// source must follow its master's current row by itself, as the data layer's
// master-detail link does; a detail band's Filter narrows it row by row, which
// is all sources held in memory need. A memo that prints [TotalPages#] on
// its own, in a box that keeps its size, is laid out once and the count
// written in when the last page is done (PageCountTexts): the pages handed
// out while preparing show an ellipsis there, the returned report the count.
// When the count is computed with, could move the page's content, or a
// report title, header or group header prints a total of the rows below it
// (LookAheadTotals), the report is prepared twice, the second time knowing
// the page count and those totals. The context's date and time are left as
// set.
class ReportEngine
{
public:
    // Called after each finished page of the pass whose pages are kept, with the
    // pages so far; returning false stops the preparation there.
    using PageReady = std::function<bool(const PreparedReport &preparedSoFar)>;
    // Called after each page of the pass that only counts the pages (when
    // the report is prepared twice), with the pages counted so far; that
    // pass can take as long as the kept one, and a window waiting for its
    // first page keeps answering through this. Returning false stops the
    // preparation: no page is returned.
    using PageCounted = std::function<bool(int pagesCounted)>;

    // Throws ReportExpressionError for a text that does not compile or a
    // value that cannot be computed, naming the band and the object.
    static PreparedReport prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context);
    // The same, telling `onPageReady` of every page as soon as it is
    // finished. Once it returns false, preparing ends there: the pages
    // finished so far are returned, and every source is bound again as the
    // caller bound it, left on whatever row it had reached.
    static PreparedReport prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                                  const PageReady &onPageReady);
    static PreparedReport prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                                  const PageReady &onPageReady, const PageCounted &onPageCounted);
    // The same, the pages growing in `report` (emptied first), which is
    // what `onPageReady` is handed: a window showing the pages while they
    // come reads them there, and the page counts written in at the end land
    // in the only copy of the pages.
    static void prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context, PreparedReport &report,
                        const PageReady &onPageReady, const PageCounted &onPageCounted);
};
