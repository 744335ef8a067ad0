#pragma once

#include "fb/ConnectionParams.h"

#include <QString>

// The file a backup is saved to, guarded so that saving can lose nothing.
// The backup is written to a temporary file beside the chosen one (same
// folder, a name of its own) and moved onto the chosen name by commit(),
// once it has been proven; a backup given up or failed leaves the file that
// was there as it was, and the temporary file goes when this does. A
// Firebird database is never a destination, with or without leave to
// replace: neither a file that holds one, nor a database name (".FDB") in
// the folder of the database backed up, where the registry and the
// companies live.
class BackupDestination
{
public:
    enum class Existing {
        Refuse,  // a file already there is refused (BackupFileExists)
        Replace, // the person agreed to replace it
    };

    // Throws what refuseUnsafe() throws, before anything is written.
    BackupDestination(const QString &file, const fb::ConnectionParams &database, Existing existing);
    ~BackupDestination();
    BackupDestination(const BackupDestination &) = delete;
    BackupDestination &operator=(const BackupDestination &) = delete;

    // Throws SetupError when `file` may not take a backup of `database` (or
    // of any database in its folder), BackupFileExists when it is there
    // and `existing` is Refuse. Opens no database.
    static void refuseUnsafe(const QString &file, const fb::ConnectionParams &database, Existing existing);

    // Where the backup is to be written meanwhile.
    QString temporaryFile() const { return m_temporary; }

    // Puts the written backup under the chosen name; a file replaced keeps
    // its permissions. Throws SetupError, and then the chosen name is as it
    // was.
    void commit();

private:
    QString m_file;
    Existing m_existing;
    QString m_temporary;
    bool m_committed = false;
};
