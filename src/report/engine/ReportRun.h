#pragma once

#include "PageComposer.h"
#include "PreparedReport.h"
#include "ReportEngine.h"
#include "report/expression/ReportAggregate.h"
#include "report/template/ReportBand.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

class CompiledBand;
class LookAheadTotals;
class PageCountTexts;
class ReportDataSource;
class ReportEvaluationContext;
struct ReportPage;

// One pass of one template page over its data: the title, then each master
// band once per row of its source with its groups, headers, footers and
// detail bands, then the summary, with the page header and footer (and
// their child bands) on every page. A header or group header that asks to
// be reprinted comes again below the page header of every page its data
// continues on. The sources are walked here, so a memo reading a source's
// current row reads the row of the band being printed; footers that print
// after the last row of a run still read that row. A detail source must follow its
// master's current row by itself (as a data layer's master-detail link
// does); the detail band's Filter narrows it further, row by row.
class ReportRun
{
public:
    // Thrown out of run() when `onPageReady` asks to stop.
    struct Stopped
    {
    };

    // Pages are appended to `report`, numbered on from the pages it holds;
    // `onPageReady` (may be empty) hears of each page once it is finished;
    // `pageCounts` (may be null) of every text left waiting for the count.
    ReportRun(const ReportPage &page, const QHash<QString, CompiledBand *> &bands, ReportEvaluationContext &context,
              LookAheadTotals &lookAhead, PreparedReport &report, PageCountTexts *pageCounts,
              const ReportEngine::PageReady &onPageReady);

    // Throws ReportExpressionError, or Stopped.
    void run();

private:
    QList<CompiledBand *> bandsOf(ReportBandKind kind, const QString &relation = {}) const;
    CompiledBand *bandNamed(const QString &name) const;
    const CompiledBand *childOf(const CompiledBand &band) const;
    QString fedBand(const CompiledBand &band) const;

    void printDataBand(CompiledBand &data);
    void printRow(CompiledBand &data, int line);
    void openGroups(const QList<CompiledBand *> &groups, QVariantList &values, qsizetype from);
    void closeGroups(const QList<CompiledBand *> &groups, qsizetype downTo, ReportDataSource &source,
                     const QVariantList &lastRow, const QString &closedDataBand);
    void show(const CompiledBand &band);
    void showLeading(const CompiledBand &band);
    void endSpan(const CompiledBand &band);
    void placeAtTop(const CompiledBand &band);
    void breakPage();
    void finishPage();
    void tellPageReady();

    const ReportPage &m_page;
    QHash<QString, CompiledBand *> m_bands;
    ReportEvaluationContext &m_context;
    LookAheadTotals &m_lookAhead;
    const PreparedReport &m_report;
    const ReportEngine::PageReady &m_onPageReady;
    QHash<QString, QList<ReportAggregate *>> m_fedBy; // data band key -> aggregates it feeds
    CompiledBand *m_pageHeader = nullptr;
    CompiledBand *m_pageFooter = nullptr;
    QList<const CompiledBand *> m_reprinted; // outermost first
    std::unique_ptr<PageComposer> m_composer;
};
