#pragma once

#include "report/preview/ReportPreviewPresenter.h"

class TFrm_DataModule_Rapor;

// The preview's "Çıktı Tasarla" of the program's commands: the designer
// over the template shown, offering what `reports` has bound.
namespace BoundReportDesigner {

ReportPreviewPresenter::DesignHandlerFactory handlerFactory(TFrm_DataModule_Rapor &reports);

} // namespace BoundReportDesigner
