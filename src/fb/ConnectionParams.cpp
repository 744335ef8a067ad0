#include "ConnectionParams.h"

namespace fb {

// "host:/path" and "host/port:/path" name a server; "/path", "C:\path" and
// relative paths are files for the embedded engine.
bool ConnectionParams::isRemote() const
{
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    if (colon < 2)
        return false;
    const QStringView host = QStringView(path).left(colon);
    return !host.startsWith(QLatin1Char('/')) && !host.contains(QLatin1Char('\\'));
}

} // namespace fb
