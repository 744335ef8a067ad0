#pragma once

#include "fb/BackupRun.h"
#include "fb/ConnectionParams.h"

#include <atomic>

// Backs up one database into a file and proves the file good: it is
// restored into a scratch file beside the database and every table must
// come back with as many rows as the original has; the scratch file is
// deleted afterwards.
class DatabaseBackup
{
public:
    explicit DatabaseBackup(const fb::ConnectionParams &database);

    // Returns false when cancelled (a local file begun is removed again).
    // Throws SetupError with a Turkish message when the backup fails or does
    // not restore to the same rows.
    bool run(const QString &backupFile, const std::atomic_bool &cancelled,
             const fb::BackupRun::LineHandler &progress = {}) const;

private:
    bool check(const QString &backupFile, const std::atomic_bool &cancelled,
               const fb::BackupRun::LineHandler &progress) const;

    fb::ConnectionParams m_database;
};
