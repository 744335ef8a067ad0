/*
 * Runs a print callback and turns database, template and expression failures into an error box
 * titled with the application's name. Other exceptions pass on to the caller.
 */
#include "ReportFailure.h"

#include "fb/Error.h"
#include "report/expression/ReportExpressionError.h"
#include "report/template/TemplateError.h"
#include "ui/MessageService.h"

#include <QGuiApplication>

bool printShowingFailure(QWidget *window, const std::function<void()> &print)
{
    QString failure;
    try {
        print();
        return true;
    } catch (const fb::Error &error) {
        failure = error.message();
    } catch (const TemplateError &error) {
        failure = error.message();
    } catch (const ReportExpressionError &error) {
        failure = error.message();
    }
    // Reached only after one of the three failures has been caught.
    MessageService::show(window, failure, QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
    return false;
}
