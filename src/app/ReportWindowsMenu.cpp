/*
 * Binds three commands to report windows rather than direct prints: the daily report's filter
 * window, and the defined-reports window in note or report template mode. Each opening first
 * points the shared report module at this object's preview. The defined-reports window gets a
 * callback that opens the designer on the module's current template.
 */
#include "ReportWindowsMenu.h"

#include "BoundReportDesigner.h"
#include "BoundReportDictionary.h"
#include "CommandMap.h"
#include "SessionPreviewPermissions.h"

#include "printing/TFrm_DataModule_Rapor.h"
#include "report/designer/ReportDesigner.h"
#include "reports/TFrm_Rapor_Filtre.h"
#include "reports/TFRMTANIMLIRAPOR.h"

using namespace Qt::StringLiterals;

ReportWindowsMenu::ReportWindowsMenu(CommandMap &commands, TFrm_DataModule_Rapor &reports, QWidget *window)
    : m_reports(reports)
    , m_window(window)
    , m_preview(window, BoundReportDesigner::handlerFactory(reports))
{
    m_preview.setPermissions(SessionPreviewPermissions::current());
    commands.connectCommand(u"Günlük Rapor"_s, [this] { openDailyReport(); });
    // The mode travels as an int and is cast back to TFRMANAFORM::Mode in openDefinedReports.
    commands.connectCommand(u"Senet Çıktı Tasarla"_s,
                            [this] { openDefinedReports(int(TFRMTANIMLIRAPOR::Mode::NoteTemplates)); });
    commands.connectCommand(u"Rapor Çıktı Tasarla"_s,
                            [this] { openDefinedReports(int(TFRMTANIMLIRAPOR::Mode::ReportTemplates)); });
}

void ReportWindowsMenu::openDailyReport()
{
    // The report module is shared by every print command of the run.
    m_reports.setPresenter(&m_preview);
    TFrm_Rapor_Filtre::openFor(m_reports, m_window);
}

void ReportWindowsMenu::openDefinedReports(int mode)
{
    // Set again here because another menu may have pointed the module at its own preview since the
    // last opening.
    m_reports.setPresenter(&m_preview);
    TFRMTANIMLIRAPOR::openFor(m_reports, TFRMTANIMLIRAPOR::Mode(mode), [this](QWidget *over) { design(over); },
                              m_window);
}

// `over` is the window the designer opens over, supplied by the defined-reports window. The
// template and file name are read from frxReport1 at call time, so the designer works on whichever
// template that window last loaded there.
void ReportWindowsMenu::design(QWidget *over)
{
    ReportDesigner::design(m_reports.frxReport1.reportTemplate(), m_reports.frxReport1.fileName(),
                           BoundReportDictionary::of(m_reports), over);
}
