#pragma once

#include "BackupRun.h"
#include "ConnectionParams.h"

#include <QString>

#include <atomic>

namespace fb {

// Moves a backup between a file on this desk and a database wherever it is
// served: the service sends the backup's bytes through its attachment, or
// asks for them, so that a server never needs to reach the desk's files.
//
// The cancellable forms look at `cancelled` between two replies of the
// service (each waits a second at most) and then return false.
class DeskBackup
{
public:
    // Backs up `database` into the local `backupFile`, which it overwrites.
    // Throws Error.
    static void save(const ConnectionParams &database, const QString &backupFile);
    // The same, cancellable. The service's own lines cannot travel beside
    // the bytes, so the progress told is how much of the backup has arrived.
    // A cancelled backup ends the service; the file keeps what had come.
    static bool save(const ConnectionParams &database, const QString &backupFile,
                     const std::atomic_bool &cancelled, const BackupRun::LineHandler &onLine);

    enum class Target { NewFile, Replace };
    // Restores the local `backupFile` into `database`: a new file that the
    // service refuses when it exists, or over the existing one. A restore
    // that did not read the backup to its end throws Error too.
    static void restore(const QString &backupFile, const ConnectionParams &database, Target target);
    // The same, cancellable, telling the service's lines. A cancelled
    // restore is told the backup has ended and is waited for, so that the
    // database it began is no longer in the service's hands on return.
    static bool restore(const QString &backupFile, const ConnectionParams &database, Target target,
                        const std::atomic_bool &cancelled, const BackupRun::LineHandler &onLine);
};

} // namespace fb
