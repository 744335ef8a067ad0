#include "ReportMenu.h"

#include "BoundReportDesigner.h"
#include "CommandMap.h"
#include "SessionPreviewPermissions.h"

#include "printing/TFrm_DataModule_Rapor.h"
#include "reports/ReportFailure.h"

using namespace Qt::StringLiterals;

ReportMenu::ReportMenu(CommandMap &commands, TFrm_DataModule_Rapor &reports, QWidget *window,
                       std::function<void()> showDueTab)
    : m_reports(reports)
    , m_window(window)
    , m_showDueTab(std::move(showDueTab))
    , m_preview(window, BoundReportDesigner::handlerFactory(reports))
    , m_commands(reports)
{
    m_preview.setPermissions(SessionPreviewPermissions::current());
    for (const QString &caption : ReportCommands::captions())
        commands.connectCommand(caption, [this, caption] { print(caption); });
}

void ReportMenu::printDueNotesWindowList(QWidget *dueNotesWindow)
{
    runReporting(dueNotesWindow, [this] { m_commands.printDueNotesWindowList(); });
}

void ReportMenu::print(const QString &caption)
{
    // A tab that becomes active reads its list afresh from today's unpaid
    // notes; one already active keeps what the user narrowed it to.
    if (caption == u"Vadesi Gelenler Senetler"_s)
        m_showDueTab();
    runReporting(m_window, [this, caption] { m_commands.run(caption); });
}

void ReportMenu::runReporting(QWidget *window, const std::function<void()> &command)
{
    // The report module is shared by every print command of the run.
    m_reports.setPresenter(&m_preview);
    printShowingFailure(window, command);
}
