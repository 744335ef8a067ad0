/*
 * Binds every caption in the note print catalogue to print(). Before running that layout's
 * command, print() points the shared report module at this menu's own preview, and a failure is
 * shown over the main window.
 */
#include "NotePrintMenu.h"

#include "BoundReportDesigner.h"
#include "CommandMap.h"
#include "SessionPreviewPermissions.h"

#include "printing/NotePrintCatalogue.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "reports/ReportFailure.h"

NotePrintMenu::NotePrintMenu(CommandMap &commands, TFrm_DataModule_Rapor &reports, QWidget *window)
    : m_reports(reports)
    , m_window(window)
    , m_preview(window, BoundReportDesigner::handlerFactory(reports))
    , m_commands(reports)
{
    m_preview.setPermissions(SessionPreviewPermissions::current());
    for (const QString &caption : NotePrintCatalogue::captions())
        commands.connectCommand(caption, [this, caption] { print(caption); });
}

void NotePrintMenu::print(const QString &caption)
{
    // The report module is shared by every print command of the run.
    m_reports.setPresenter(&m_preview);
    printShowingFailure(m_window, [this, &caption] { m_commands.run(caption); });
}
