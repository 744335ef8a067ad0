/*
 * Prepares a report from a template in one or two passes. Each band is compiled once, and every
 * total is checked against its page's bands before any row is read. Two passes are needed when a
 * page-count text cannot be written in afterwards, or when a title or header prints totals. Then a
 * counting pass records pages and look-ahead totals, and a second pass replays them into the real
 * report. Otherwise a single pass prints, and the page counts are filled in at its end.
 */
#include "ReportEngine.h"

#include "CompiledBand.h"
#include "LookAheadTotals.h"
#include "PageCountTexts.h"
#include "ReportRun.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportExpressionError.h"
#include "report/expression/ReportNameKey.h"
#include "report/template/ReportTemplate.h"
#include "report/template/ReportUnits.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A template page with its compiled bands keyed by band name; the bands are owned by the vector in
// prepare() and live only as long as it.
struct CompiledPage
{
    const ReportPage *page = nullptr;
    QHash<QString, CompiledBand *> bands;
};

// Appends the pass's pages to `report`; false when it was stopped.
bool runAll(const std::vector<CompiledPage> &pages, ReportEvaluationContext &context, LookAheadTotals &lookAhead,
            PageCountTexts *pageCounts, PreparedReport &report, const ReportEngine::PageReady &onPageReady)
{
    try {
        for (const CompiledPage &compiled : pages) {
            // Each template page gets its own run, and all runs append to the same report and
            // share the context and the look-ahead totals.
            ReportRun run(*compiled.page, compiled.bands, context, lookAhead, report, pageCounts, onPageReady);
            run.run();
        }
    } catch (const ReportRun::Stopped &) {
        // The pages so far are the answer; the page being printed is dropped.
        return false;
    }
    return true;
}

// A total fed by a band the page does not have would print 0 whatever the
// rows hold; the template is refused instead, before a row is read.
void refuseTotalsOfUnknownBands(const CompiledPage &compiled)
{
    // Band names are compared by their ReportNameKey, the same key an aggregate's band name is
    // turned into.
    QSet<QString> bandKeys;
    for (const ReportBand &band : compiled.page->bands)
        bandKeys.insert(ReportNameKey::of(band.name));
    for (const CompiledBand *compiledBand : compiled.bands) {
        const ReportBand &band = compiledBand->band();
        for (qsizetype i = 0; i < band.objects.size(); ++i) {
            const MemoText *text = compiledBand->text(i);
            if (!text)
                continue;
            for (const ReportAggregate *aggregate : text->aggregates()) {
                // An aggregate with no band name is not checked.
                if (!aggregate->bandName().isEmpty() && !bandKeys.contains(ReportNameKey::of(aggregate->bandName())))
                    throw ReportExpressionError(u"%1.%2: Toplamın bandı sayfada yok: %3"_s.arg(
                        band.name, band.objects.at(i).name, aggregate->bandName()));
            }
        }
    }
}

// The least room a page leaves between its header and footer for one band:
// whatever may print at the top or bottom of every page is taken off.
double bodyHeight(const ReportPage &page)
{
    double height = (page.paperHeight - page.margins.top() - page.margins.bottom()) * ReportUnits::perMillimetre;
    for (const ReportBand &band : page.bands) {
        // Page headers, page footers, child bands and bands reprinted on a new page are all taken
        // off, since each may claim room on every page.
        if (band.kind == ReportBandKind::PageHeader || band.kind == ReportBandKind::PageFooter
            || band.kind == ReportBandKind::Child || band.reprintOnNewPage)
            height -= band.geometry.height();
    }
    return height;
}

} // namespace

PreparedReport ReportEngine::prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context)
{
    return prepare(reportTemplate, context, PageReady());
}

PreparedReport ReportEngine::prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                                     const PageReady &onPageReady)
{
    return prepare(reportTemplate, context, onPageReady, PageCounted());
}

PreparedReport ReportEngine::prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                                     const PageReady &onPageReady, const PageCounted &onPageCounted)
{
    PreparedReport report;
    prepare(reportTemplate, context, report, onPageReady, onPageCounted);
    return report;
}

void ReportEngine::prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                           PreparedReport &report, const PageReady &onPageReady, const PageCounted &onPageCounted)
{
    // The report starts empty, so one stopped during the counting pass comes back with no pages.
    report = PreparedReport();
    std::vector<std::unique_ptr<CompiledBand>> owned;
    std::vector<CompiledPage> pages;
    std::vector<CompiledBand *> readingPageCount;
    bool countPagesFirst = false;
    bool needsFinalTotals = false;
    for (const ReportPage &page : reportTemplate.pages) {
        CompiledPage compiled{&page, {}};
        const double room = bodyHeight(page);
        for (const ReportBand &band : page.bands) {
            owned.push_back(std::make_unique<CompiledBand>(band));
            CompiledBand &added = *owned.back();
            compiled.bands.insert(band.name, &added);
            if (added.readsPageCount()) {
                readingPageCount.push_back(&added);
                // One band whose page-count text cannot be filled in later, within this page's
                // room, is enough to make the count be known before printing.
                countPagesFirst = countPagesFirst || !added.canFillPageCountLater(room);
            }
            // Totals in a title, header or group header need values that only a first pass can
            // record.
            needsFinalTotals =
                needsFinalTotals || (LookAheadTotals::isLeadingBand(band) && !added.aggregates().isEmpty());
        }
        refuseTotalsOfUnknownBands(compiled);
        pages.push_back(std::move(compiled));
    }
    // totalPages stays 0 until the count is known: through the counting pass, and through the
    // single pass until it ends.
    context.system().totalPages = 0;
    LookAheadTotals lookAhead;
    if (countPagesFirst || needsFinalTotals) {
        PageReady counting;
        if (onPageCounted) {
            // In the counting pass the caller only hears how many pages are done so far; that
            // callback's result is passed on as the page-ready result.
            counting = [&onPageCounted](const PreparedReport &counted) {
                return onPageCounted(int(counted.pages.size()));
            };
        }
        PreparedReport counted;
        // Counting pass: pages go to a scratch report, and no page-count texts are kept.
        if (!runAll(pages, context, lookAhead, nullptr, counted, counting))
            return;
        context.system().totalPages = int(counted.pages.size());
        // The second pass replays the recorded totals from the first span on, with the real count
        // already in the context.
        lookAhead.setPass(LookAheadTotals::Pass::Replaying);
        // A stop in the second pass leaves the pages printed so far in the report.
        runAll(pages, context, lookAhead, nullptr, report, onPageReady);
        return;
    }
    // Only the page count is wanted ahead, and only where it can be written
    // in afterwards: one pass, the first pages ready at once.
    PageCountTexts pageCounts;
    // Each band reading the count prints the placeholder, to be replaced once the count is known.
    for (CompiledBand *band : readingPageCount)
        band->fillPageCountLater();
    // The count is written in only when the pass ran to its end; a stopped report keeps its
    // placeholders.
    if (runAll(pages, context, lookAhead, &pageCounts, report, onPageReady)) {
        context.system().totalPages = int(report.pages.size());
        pageCounts.fill(report);
    }
}
