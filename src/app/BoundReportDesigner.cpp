/*
 * Builds the preview's design handlers: each one opens the report designer over the shown
 * template, with a dictionary read from `reports` at the moment design is chosen.
 */
#include "BoundReportDesigner.h"

#include "BoundReportDictionary.h"
#include "report/designer/ReportDesigner.h"

namespace BoundReportDesigner {

ReportPreviewPresenter::DesignHandlerFactory handlerFactory(TFrm_DataModule_Rapor &reports)
{
    return [&reports](ReportTemplate &reportTemplate, const QString &templateFile, QWidget *previewWindow) {
        // `reports` and the template are held by reference, so both must outlive the handler; the
        // file name and the window pointer are captured by value.
        return [&reports, &reportTemplate, templateFile, previewWindow] {
            return ReportDesigner::design(reportTemplate, templateFile, BoundReportDictionary::of(reports),
                                          previewWindow);
        };
    };
}

} // namespace BoundReportDesigner
