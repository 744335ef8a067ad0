#include "SessionPreviewPermissions.h"

#include "data/SessionRights.h"

namespace SessionPreviewPermissions {

// Fields fill in order: printing and exporting from Incele, template changes from Yonetici.
ReportPreviewDialog::Permissions current()
{
    return {SessionRights::allows(UserRights::Right::Incele), SessionRights::allows(UserRights::Right::Yonetici)};
}

} // namespace SessionPreviewPermissions
