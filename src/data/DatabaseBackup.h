#pragma once

#include "BackupDestination.h"

#include "fb/BackupRun.h"
#include "fb/ConnectionParams.h"

#include <atomic>

// Backs up one database into a file on this desk and proves the file good:
// it is restored into a scratch database beside the database and every
// table must come back with as many rows as the original has; the scratch
// database is dropped afterwards. A database a server holds sends the
// backup's bytes to the desk through its service and reads them back from
// there for the check, so that the file lies where the person put it.
// The file is written through a BackupDestination: it takes the chosen name
// only once proven, and is never a database.
class DatabaseBackup
{
public:
    explicit DatabaseBackup(const fb::ConnectionParams &database,
                            BackupDestination::Existing existing = BackupDestination::Existing::Refuse);

    // Returns false when cancelled. Throws SetupError with a Turkish message
    // when the file is refused, the backup fails or it does not restore to
    // the same rows. Whatever stops it, the chosen file is as it was.
    bool run(const QString &backupFile, const std::atomic_bool &cancelled,
             const fb::BackupRun::LineHandler &progress = {}) const;

private:
    bool backUp(const QString &backupFile, const std::atomic_bool &cancelled,
                const fb::BackupRun::LineHandler &progress) const;
    bool check(const QString &backupFile, const std::atomic_bool &cancelled,
               const fb::BackupRun::LineHandler &progress) const;
    bool restoreInto(const QString &backupFile, const fb::ConnectionParams &target, const std::atomic_bool &cancelled,
                 const fb::BackupRun::LineHandler &progress) const;

    fb::ConnectionParams m_database;
    BackupDestination::Existing m_existing;
};
