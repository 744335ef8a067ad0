#pragma once

#include <QString>

// Whether a database folder that a server holds has an installation in it.
// A desk cannot look into the server's folders, so it attaches to the
// registry there: a file the server cannot open is taken for one that is
// not there, which is all a server tells.
class ServerFolderProbe
{
public:
    // Throws SetupError when no server answers at the address, fb::Error
    // for any other refusal (a wrong login, for one).
    static bool holdsRegistry(const QString &folder, const QString &user, const QString &password);
};
