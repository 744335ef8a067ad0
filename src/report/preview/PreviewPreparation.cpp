#include "PreviewPreparation.h"

#include "report/engine/ReportEngine.h"

#include <QCoreApplication>
#include <QScopeGuard>

PreviewPreparation::PreviewPreparation(const ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                                       QObject *parent)
    : QObject(parent)
    , m_template(reportTemplate)
    , m_context(context)
{
}

void PreviewPreparation::run(PreparedReport &report)
{
    report = PreparedReport();
    m_running = true;
    m_stopRequested = false;
    const auto finish = qScopeGuard([this] { m_running = false; });
    m_sinceEvents.invalidate();
    PreparedReport whole = ReportEngine::prepare(
        m_template, m_context, [&](const PreparedReport &soFar) { return takePages(report, soFar); },
        [this](int) { return answerEvents(); });
    // The engine's pages and ours are the same; taking its list shares them.
    report = std::move(whole);
    emit pagesAdded();
}

// Copies only the pages not yet taken, so handing over stays cheap however
// long the report grows.
bool PreviewPreparation::takePages(PreparedReport &report, const PreparedReport &preparedSoFar)
{
    for (qsizetype i = report.pages.size(); i < preparedSoFar.pages.size(); ++i)
        report.pages.append(preparedSoFar.pages.at(i));
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= eventIntervalMilliseconds) {
        emit pagesAdded();
        QCoreApplication::processEvents();
        m_sinceEvents.start();
    }
    return !m_stopRequested;
}

// While the pages are only being counted there is nothing to show yet, but
// the window must still scroll, repaint and close.
bool PreviewPreparation::answerEvents()
{
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= eventIntervalMilliseconds) {
        QCoreApplication::processEvents();
        m_sinceEvents.start();
    }
    return !m_stopRequested;
}
