/*
 * Each present() call builds a ReportPreviewDialog on the stack, adds a design handler from the
 * factory when one is set, applies the stored permissions, and blocks in exec() until the preview
 * closes.
 */
#include "ReportPreviewPresenter.h"

ReportPreviewPresenter::ReportPreviewPresenter(QWidget *parent, DesignHandlerFactory designHandlerFactory)
    : m_parent(parent)
    , m_designHandlerFactory(std::move(designHandlerFactory))
{
}

void ReportPreviewPresenter::present(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                                     const QString &templateFile)
{
    ReportPreviewDialog dialog(reportTemplate, context, templateFile, m_parent);
    if (m_designHandlerFactory)
        dialog.setDesignHandler(m_designHandlerFactory(reportTemplate, templateFile, &dialog));
    dialog.setPermissions(m_permissions);
    dialog.exec();
}
