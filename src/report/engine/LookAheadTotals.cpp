/*
 * Lets a band print totals before they are counted. A recording pass stores each aggregate's
 * result at every span end. A replaying pass shows these results, in the same order, at the span
 * starts.
 */
#include "LookAheadTotals.h"

#include "report/expression/ReportAggregate.h"
#include "report/template/ReportBand.h"

bool LookAheadTotals::isLeadingBand(const ReportBand &band)
{
    return band.kind == ReportBandKind::ReportTitle || band.kind == ReportBandKind::Header
        || band.kind == ReportBandKind::GroupHeader;
}

void LookAheadTotals::setPass(Pass pass)
{
    m_pass = pass;
    // Each pass starts replaying from the first recorded result.
    m_replayed.clear();
}

void LookAheadTotals::spanStarts(const QList<ReportAggregate *> &aggregates)
{
    if (m_pass != Pass::Replaying)
        return;
    for (ReportAggregate *aggregate : aggregates)
        aggregate->showFinal(m_recorded.value(aggregate).value(m_replayed[aggregate]++));
}

void LookAheadTotals::spanEnds(const QList<ReportAggregate *> &aggregates)
{
    for (ReportAggregate *aggregate : aggregates) {
        if (m_pass == Pass::Recording)
            m_recorded[aggregate].append(aggregate->result());
        // Aggregates are reset at every span end in every pass.
        aggregate->reset();
    }
}
