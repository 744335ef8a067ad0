#pragma once

#include "report/preview/ReportPreviewDialog.h"

// What the logged-in user may do in a report's preview: printing and
// exporting take INCELE, changing the template takes an administrator.
namespace SessionPreviewPermissions {

ReportPreviewDialog::Permissions current();

} // namespace SessionPreviewPermissions
