#pragma once

#include <QHash>
#include <QList>
#include <QVariantList>

class ReportAggregate;
struct ReportBand;

// Totals printed above the rows they add up, in a report title, a header or
// a group header: the first pass records each total where its rows end (its
// span: the run for a title, the data band's rows for a header, the group
// for a group header), the second shows the recorded value from the moment
// the band prints. Each span of a band is one value, so a header reprinted
// on a new page shows its span's total again.
class LookAheadTotals
{
public:
    enum class Pass { Recording, Replaying };

    // A title, header or group header (their child bands print their
    // totals as they stand).
    static bool isLeadingBand(const ReportBand &band);

    // Replaying starts over from the first recorded span.
    void setPass(Pass pass);
    // Before the band that prints the totals is shown.
    void spanStarts(const QList<ReportAggregate *> &aggregates);
    // Once the span's last row is in; the totals start over.
    void spanEnds(const QList<ReportAggregate *> &aggregates);

private:
    Pass m_pass = Pass::Recording;
    QHash<const ReportAggregate *, QVariantList> m_recorded;
    QHash<const ReportAggregate *, qsizetype> m_replayed;
};
