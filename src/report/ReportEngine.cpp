/*
 * Compiles every band of every template page once, then runs the pages in turn through a ReportRun
 * and appends their pages to one prepared report. When any band mentions the total page count, a
 * first full run only counts the pages and a second run prints with that count set in the context.
 */
#include "ReportEngine.h"

#include "CompiledBand.h"
#include "ReportEvaluationContext.h"
#include "ReportRun.h"
#include "ReportTemplate.h"

#include <QHash>

#include <memory>
#include <vector>

namespace {

struct CompiledPage
{
    const ReportPage *page = nullptr;
    QHash<QString, CompiledBand *> bands;
};

PreparedReport runAll(const std::vector<CompiledPage> &pages, ReportEvaluationContext &context)
{
    PreparedReport report;
    for (const CompiledPage &compiled : pages) {
        ReportRun run(*compiled.page, compiled.bands, context);
        // Numbering continues across template pages: after two printed pages the next run starts
        // at 3.
        report.pages += run.run(int(report.pages.size()) + 1).pages;
    }
    return report;
}

} // namespace

PreparedReport ReportEngine::prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context)
{
    std::vector<std::unique_ptr<CompiledBand>> owned;
    std::vector<CompiledPage> pages;
    bool needsPageCount = false;
    for (const ReportPage &page : reportTemplate.pages) {
        CompiledPage compiled{&page, {}};
        for (const ReportBand &band : page.bands) {
            owned.push_back(std::make_unique<CompiledBand>(band));
            compiled.bands.insert(band.name, owned.back().get());
            needsPageCount = needsPageCount || owned.back()->mentionsTotalPages();
        }
        pages.push_back(std::move(compiled));
    }
    // The counting run, and a report that never needs the count, both see a total of 0.
    context.system().totalPages = 0;
    if (needsPageCount)
        context.system().totalPages = int(runAll(pages, context).pages.size());
    return runAll(pages, context);
}
