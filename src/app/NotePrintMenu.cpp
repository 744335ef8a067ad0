#include "NotePrintMenu.h"

#include "BoundReportDesigner.h"
#include "CommandMap.h"

#include "fb/Error.h"
#include "printing/NotePrintCatalogue.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "report/expression/ReportExpressionError.h"
#include "report/template/TemplateError.h"
#include "ui/MessageService.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

NotePrintMenu::NotePrintMenu(CommandMap &commands, TFrm_DataModule_Rapor &reports, QWidget *window)
    : m_reports(reports)
    , m_window(window)
    , m_preview(window, BoundReportDesigner::handlerFactory(reports))
    , m_commands(reports)
{
    for (const QString &caption : NotePrintCatalogue::captions())
        commands.connectCommand(caption, [this, caption] { print(caption); });
}

void NotePrintMenu::print(const QString &caption)
{
    QString failure;
    try {
        // The report module is shared by every print command of the run.
        m_reports.setPresenter(&m_preview);
        m_commands.run(caption);
        return;
    } catch (const fb::Error &error) {
        failure = error.message();
    } catch (const TemplateError &error) {
        failure = error.message();
    } catch (const ReportExpressionError &error) {
        failure = error.message();
    }
    MessageService::show(m_window, failure, QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
}
