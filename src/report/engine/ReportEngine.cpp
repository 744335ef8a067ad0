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

struct CompiledPage
{
    const ReportPage *page = nullptr;
    QHash<QString, CompiledBand *> bands;
};

struct PassOutcome
{
    PreparedReport report;
    bool stopped = false;
};

PassOutcome runAll(const std::vector<CompiledPage> &pages, ReportEvaluationContext &context,
                   LookAheadTotals &lookAhead, PageCountTexts *pageCounts, const ReportEngine::PageReady &onPageReady)
{
    PassOutcome outcome;
    try {
        for (const CompiledPage &compiled : pages) {
            ReportRun run(*compiled.page, compiled.bands, context, lookAhead, outcome.report, pageCounts,
                          onPageReady);
            run.run();
        }
    } catch (const ReportRun::Stopped &) {
        // The pages so far are the answer; the page being printed is dropped.
        outcome.stopped = true;
    }
    return outcome;
}

// A total fed by a band the page does not have would print 0 whatever the
// rows hold; the template is refused instead, before a row is read.
void refuseTotalsOfUnknownBands(const CompiledPage &compiled)
{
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
                countPagesFirst = countPagesFirst || !added.canFillPageCountLater(room);
            }
            needsFinalTotals =
                needsFinalTotals || (LookAheadTotals::isLeadingBand(band) && !added.aggregates().isEmpty());
        }
        refuseTotalsOfUnknownBands(compiled);
        pages.push_back(std::move(compiled));
    }
    context.system().totalPages = 0;
    LookAheadTotals lookAhead;
    if (countPagesFirst || needsFinalTotals) {
        PageReady counting;
        if (onPageCounted) {
            counting = [&onPageCounted](const PreparedReport &counted) {
                return onPageCounted(int(counted.pages.size()));
            };
        }
        const PassOutcome counted = runAll(pages, context, lookAhead, nullptr, counting);
        if (counted.stopped)
            return {};
        context.system().totalPages = int(counted.report.pages.size());
        lookAhead.setPass(LookAheadTotals::Pass::Replaying);
        return runAll(pages, context, lookAhead, nullptr, onPageReady).report;
    }
    // Only the page count is wanted ahead, and only where it can be written
    // in afterwards: one pass, the first pages ready at once.
    PageCountTexts pageCounts;
    for (CompiledBand *band : readingPageCount)
        band->fillPageCountLater();
    PassOutcome outcome = runAll(pages, context, lookAhead, &pageCounts, onPageReady);
    if (!outcome.stopped) {
        context.system().totalPages = int(outcome.report.pages.size());
        pageCounts.fill(outcome.report);
    }
    return outcome.report;
}
