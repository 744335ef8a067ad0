#pragma once

#include <QElapsedTimer>
#include <QObject>

class ReportEvaluationContext;
struct PreparedReport;
struct ReportTemplate;

// Prepares a report for the preview on the window's own thread while the
// window stays usable: pages are handed over as they are finished, and every
// few dozen milliseconds the pending events are processed, so the first
// page shows at once and the window scrolls, zooms and closes meanwhile.
// A page count printed on its own shows an ellipsis until the report is
// whole, then the count. A report that must count its pages first shows its
// first page only once every page has been counted, but the window answers
// during the count as well.
// The data sources are moved by the engine alone, so nothing else may read
// them in the meantime; the modal preview sees to that.
class PreviewPreparation : public QObject
{
    Q_OBJECT

public:
    static constexpr int eventIntervalMilliseconds = 40;

    PreviewPreparation(const ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                       QObject *parent = nullptr);

    // Fills `report` (emptied first) and returns once the report is whole or
    // stop() was asked for. Throws what the engine throws.
    void run(PreparedReport &report);
    // Ends a running preparation at its next page.
    void stop() { m_stopRequested = true; }

    bool isRunning() const { return m_running; }
    bool wasStopped() const { return m_stopRequested; }

signals:
    // New pages are in the report; emitted before events are processed.
    void pagesAdded();

private:
    bool showPages();
    bool answerEvents();

    const ReportTemplate &m_template;
    ReportEvaluationContext &m_context;
    QElapsedTimer m_sinceEvents;
    bool m_running = false;
    bool m_stopRequested = false;
};
