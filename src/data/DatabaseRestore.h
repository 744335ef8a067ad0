#pragma once

#include "DatabaseKind.h"
#include "ScratchDatabase.h"

#include "fb/BackupRun.h"
#include "fb/ConnectionParams.h"

#include <QDateTime>
#include <QStringList>

#include <atomic>
#include <memory>

// Restores a backup file in place of one database in two steps, so that a
// person can say yes in between: prepare() restores it into a new file
// beside the database and checks that it holds the same kind of database;
// putInPlace() then moves the database aside under a dated name and the
// restored file into its place. Nothing changes until putInPlace(); a
// prepared file never put in place is deleted again. The backup file is on
// this desk; its bytes are sent through the service, to a server as to the
// embedded engine. On a server,
// where no file can be moved from a desk, the database is copied under the
// dated name and the backup restored over it.
class DatabaseRestore
{
public:
    DatabaseRestore(const fb::ConnectionParams &database, DatabaseKind::Kind kind);
    ~DatabaseRestore();

    // Returns false when cancelled. Throws SetupError with a Turkish message
    // for a file that is no whole backup or one of another kind of database.
    bool prepare(const QString &backupFile, const std::atomic_bool &cancelled,
                 const fb::BackupRun::LineHandler &progress = {});

    // The other connections to the database, one line each ("ALİ (MASA-3)").
    QStringList otherDesks() const; // throws fb::Error

    // Throws SetupError when another desk is connected, another program on
    // this computer holds the file, or a file cannot be moved; returns the
    // name the replaced file is kept under.
    QString putInPlace(const QDateTime &now = QDateTime::currentDateTime());

private:
    QStringList otherDesksOrRefusal() const;
    QString putInPlaceOnServer(const QDateTime &now);
    void refuseChangedBackup() const;
    QString keepCopyOnServer(const QDateTime &now) const;

    fb::ConnectionParams m_database;
    DatabaseKind::Kind m_kind;
    std::unique_ptr<ScratchDatabase> m_prepared;
    QString m_backupFile; // the backup prepared, on this desk
    // How the backup file stood when it was checked: a server reads it a
    // second time to put it in place, and must read the file it checked.
    qint64 m_backupSize = -1;
    QDateTime m_backupModified;
};
