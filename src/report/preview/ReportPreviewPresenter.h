#pragma once

#include "ReportPreviewDialog.h"
#include "report/engine/ReportPresenter.h"

#include <functional>

class QWidget;

// Shows a print command's report in the modal preview; present() returns
// once the preview is closed. With a design handler factory the preview
// offers "Tasarla" for the template being shown; the permissions say
// whether the user may print and export, and design.
class ReportPreviewPresenter : public ReportPresenter
{
public:
    // Makes the handler that opens the designer on `reportTemplate` (saved to
    // `templateFile`) over the preview `window`.
    using DesignHandlerFactory = std::function<ReportPreviewDialog::DesignHandler(
        ReportTemplate &reportTemplate, const QString &templateFile, QWidget *window)>;

    explicit ReportPreviewPresenter(QWidget *parent, DesignHandlerFactory designHandlerFactory = {});

    void setPermissions(ReportPreviewDialog::Permissions permissions) { m_permissions = permissions; }

    void present(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                 const QString &templateFile) override;

private:
    QWidget *m_parent;
    DesignHandlerFactory m_designHandlerFactory;
    ReportPreviewDialog::Permissions m_permissions;
};
