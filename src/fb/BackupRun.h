#pragma once

#include "ConnectionParams.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

namespace fb {

// One backup or restore through the service manager, in Firebird's own
// backup format (the one `gbak` reads and writes). File names are as the
// database's host sees them: the embedded engine's are local paths, a
// server's are paths on the server.
//
// run() blocks until the service has finished and reports each line of its
// progress; between two lines it looks at `cancelled` and, when set, ends the
// service and returns false. A service that fails throws Error with the
// engine's text.
class BackupRun
{
public:
    // Backs up `database` into `backupFile` (which the service overwrites).
    static BackupRun backup(const ConnectionParams &database, const QString &backupFile);
    // Restores `backupFile` into the new database file `database`; the
    // service refuses a file that exists. A restore that did not read the
    // backup to its end throws Error, even where the engine reports none.
    static BackupRun restore(const QString &backupFile, const ConnectionParams &database);

    using LineHandler = std::function<void(const QString &line)>;
    bool run(const std::atomic_bool &cancelled, const LineHandler &onLine = {}) const;

private:
    BackupRun(const ConnectionParams &login, QByteArray request, bool restoring);

    ConnectionParams m_login;
    QByteArray m_request;
    bool m_restoring;
};

} // namespace fb
