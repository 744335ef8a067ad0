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
    m_running = true;
    m_stopRequested = false;
    const auto finish = qScopeGuard([this] { m_running = false; });
    m_sinceEvents.invalidate();
    // The engine builds the pages in the window's own report: between two
    // pages it is whole, and that is when the window looks at it.
    ReportEngine::prepare(
        m_template, m_context, report, [this](const PreparedReport &) { return showPages(); },
        [this](int) { return answerEvents(); });
    emit pagesAdded();
}

bool PreviewPreparation::showPages()
{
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
