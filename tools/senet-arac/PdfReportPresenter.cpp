/*
 * Turns a report template into a prepared report and writes it to the PDF path given at
 * construction, refusing a missing template file or a report with nothing to print. After a
 * successful present, pageCount and notices hold that run's results for the caller to print.
 */
#include "PdfReportPresenter.h"

#include "PrintFailure.h"

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/export/PdfExporter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool printsNothing(const PreparedReport &report)
{
    // A report with no pages also counts as empty, since all_of is true on an empty range. A page
    // counts as empty when every text is blank or whitespace only and it has no pictures, lines or
    // rectangles.
    return std::all_of(report.pages.cbegin(), report.pages.cend(), [](const PreparedPage &page) {
        const bool blankTexts = std::all_of(page.texts.cbegin(), page.texts.cend(),
                                            [](const PreparedText &text) { return text.text.trimmed().isEmpty(); });
        return blankTexts && page.pictures.isEmpty() && page.lines.isEmpty() && page.rectangles.isEmpty();
    });
}

} // namespace

void PdfReportPresenter::present(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                                 const QString &templateFile)
{
    const QString shownTemplate = QDir::toNativeSeparators(templateFile);
    // Checked before the engine runs, so a missing file stops here and no PDF is written.
    if (!QFileInfo::exists(templateFile))
        throw PrintFailure(u"Şablon dosyası bulunamadı: %1. PDF yazılmadı."_s.arg(shownTemplate));
    const PreparedReport prepared = ReportEngine::prepare(reportTemplate, context);
    if (printsNothing(prepared))
        throw PrintFailure(
            u"Rapor boş: %1 hiçbir şey yazdırmadı (%2). PDF yazılmadı."_s.arg(shownTemplate, m_emptyReportQuestion));
    // The file is written before the counts are stored, so if export throws, pageCount and notices
    // keep their earlier values.
    PdfExporter::write(prepared, m_pdfFile);
    m_pageCount = int(prepared.pages.size());
    // Assigned rather than appended, so a second present replaces the first one's notices. The
    // overflow descriptions follow the context's own notices.
    m_notices = context.notices();
    for (const TextOverflow &overflow : prepared.overflows)
        m_notices.append(overflow.description());
}
