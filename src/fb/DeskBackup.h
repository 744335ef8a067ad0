#pragma once

#include "ConnectionParams.h"

#include <QString>

namespace fb {

// Moves a backup between a file on this desk and a database wherever it is
// served: the service sends the backup's bytes through its attachment, or
// asks for them, so that a server never needs to reach the desk's files.
class DeskBackup
{
public:
    // Backs up `database` into the local `backupFile`, which it overwrites.
    // Throws Error.
    static void save(const ConnectionParams &database, const QString &backupFile);

    enum class Target { NewFile, Replace };
    // Restores the local `backupFile` into `database`: a new file that the
    // service refuses when it exists, or over the existing one. A restore
    // that did not read the backup to its end throws Error too.
    static void restore(const QString &backupFile, const ConnectionParams &database, Target target);
};

} // namespace fb
