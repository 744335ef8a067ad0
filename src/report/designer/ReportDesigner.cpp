/*
 * Runs the designer dialog modally and reports whether it saved, whatever result it closed with.
 */
#include "ReportDesigner.h"

#include "ReportDesignerDialog.h"

bool ReportDesigner::design(ReportTemplate &report, const QString &templateFile, const DesignerDictionary &dictionary,
                            QWidget *parent)
{
    ReportDesignerDialog dialog(report, templateFile, dictionary, parent);
    dialog.exec();
    return dialog.wasSaved();
}
