#pragma once

#include "PageComposer.h"
#include "PreparedReport.h"
#include "ReportAggregate.h"
#include "ReportBand.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

class CompiledBand;
class ReportDataSource;
class ReportEvaluationContext;
struct ReportPage;

// One pass of one template page over its data: the title, then each master
// band once per row of its source with its groups, headers, footers and
// detail bands, then the summary, with the page header and footer on every
// page. The sources are walked here, so a memo reading a source's current
// row reads the row of the band being printed; footers that print after the
// last row of a run still read that row. A detail source must follow its
// master's current row by itself (as a data layer's master-detail link
// does); the detail band's Filter narrows it further, row by row.
class ReportRun
{
public:
    ReportRun(const ReportPage &page, const QHash<QString, CompiledBand *> &bands, ReportEvaluationContext &context);

    // Throws ReportExpressionError.
    PreparedReport run(int firstPageNumber);

private:
    QList<CompiledBand *> bandsOf(ReportBandKind kind, const QString &relation = {}) const;
    CompiledBand *bandNamed(const QString &name) const;
    QString fedBand(const CompiledBand &band) const;

    void printDataBand(CompiledBand &data);
    void printRow(CompiledBand &data, int line);
    void openGroups(const QList<CompiledBand *> &groups, QVariantList &values, qsizetype from);
    void closeGroups(const QList<CompiledBand *> &groups, qsizetype downTo, ReportDataSource &source,
                     const QVariantList &lastRow, const QString &closedDataBand);
    void show(const CompiledBand &band);
    void breakPage();
    void finishPage();

    const ReportPage &m_page;
    QHash<QString, CompiledBand *> m_bands;
    ReportEvaluationContext &m_context;
    QHash<QString, QList<ReportAggregate *>> m_fedBy; // data band key -> aggregates it feeds
    CompiledBand *m_pageHeader = nullptr;
    CompiledBand *m_pageFooter = nullptr;
    std::unique_ptr<PageComposer> m_composer;
};
