#pragma once

#include "fb/BackupRun.h"
#include "fb/ConnectionParams.h"

#include <atomic>

// Backs up one database into a file on this desk and proves the file good:
// it is restored into a scratch database beside the database and every
// table must come back with as many rows as the original has; the scratch
// database is dropped afterwards. A database a server holds sends the
// backup's bytes to the desk through its service and reads them back from
// there for the check, so that the file lies where the person put it.
class DatabaseBackup
{
public:
    explicit DatabaseBackup(const fb::ConnectionParams &database);

    // Returns false when cancelled: the file begun is removed again.
    // Throws SetupError with a Turkish message when the backup fails or does
    // not restore to the same rows.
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
};
