/*
 * Writes the backup into the destination's temporary file, then restores that file into a dated
 * scratch database beside the original and compares row counts table by table. Only when both
 * steps succeed does commit() give the file its chosen name. A false from either step means
 * cancelled and leaves the destination uncommitted. Client errors in either step become SetupError
 * with the client's text appended.
 */
#include "DatabaseBackup.h"

#include "DatabaseSiblings.h"
#include "ScratchDatabase.h"
#include "SetupError.h"
#include "TableRowCounts.h"

#include "fb/DeskBackup.h"
#include "fb/Error.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

DatabaseBackup::DatabaseBackup(const fb::ConnectionParams &database, BackupDestination::Existing existing)
    : m_database(database)
    , m_existing(existing)
{
}

bool DatabaseBackup::run(const QString &backupFile, const std::atomic_bool &cancelled,
                         const fb::BackupRun::LineHandler &progress) const
{
    // Created before any work. Every early return or throw leaves without commit(), so the chosen
    // name is only taken after the check passes.
    BackupDestination destination(backupFile, m_database, m_existing);
    try {
        if (!backUp(destination.temporaryFile(), cancelled, progress))
            return false;
    } catch (const fb::Error &e) {
        throw SetupError(u"Yedek alınamadı.\n%1"_s.arg(e.message()));
    }
    // A backup stopped during its trial restore is whole but unproven.
    if (!check(destination.temporaryFile(), cancelled, progress))
        return false;
    destination.commit();
    return true;
}

bool DatabaseBackup::backUp(const QString &backupFile, const std::atomic_bool &cancelled,
                            const fb::BackupRun::LineHandler &progress) const
{
    // A server database streams its backup to this desk through the service. A local one is
    // written straight to the file by a BackupRun.
    if (m_database.isRemote())
        return fb::DeskBackup::save(m_database, backupFile, cancelled, progress);
    return fb::BackupRun::backup(m_database, backupFile).run(cancelled, progress);
}

// The bytes go through the service here too for the embedded engine: read
// from a file itself, it would ask on this program's terminal for the next
// volume of a backup that ends early.
bool DatabaseBackup::restoreInto(const QString &backupFile, const fb::ConnectionParams &target,
                             const std::atomic_bool &cancelled, const fb::BackupRun::LineHandler &progress) const
{
    return fb::DeskBackup::restore(backupFile, target, fb::DeskBackup::Target::NewFile, cancelled, progress);
}

bool DatabaseBackup::check(const QString &backupFile, const std::atomic_bool &cancelled,
                           const fb::BackupRun::LineHandler &progress) const
{
    fb::ConnectionParams scratchParams = m_database;
    // The scratch path is derived from the database's path, the tag "dogrulama" and the current
    // time. The ScratchDatabase drops it whether check returns or throws.
    scratchParams.path = DatabaseSiblings::scratch(m_database.path, u"dogrulama"_s, QDateTime::currentDateTime());
    ScratchDatabase scratch(scratchParams);
    try {
        // The original is counted before the restore. A client error here is also caught below and
        // reported as a failed restore for the check.
        const auto original = TableRowCounts::read(m_database);
        if (!restoreInto(backupFile, scratchParams, cancelled, progress))
            return false;
        // A mismatch throws SetupError inside the try; the catch only takes fb::Error, so that
        // message reaches the caller unchanged.
        const QStringList differences = TableRowCounts::differences(original, TableRowCounts::read(scratchParams));
        if (!differences.isEmpty())
            throw SetupError(u"Yedek alındı ama denetimde veri tabanıyla aynı çıkmadı:\n%1"_s.arg(differences.join(u'\n')));
    } catch (const fb::Error &e) {
        throw SetupError(u"Yedek alındı ama denetim için geri yüklenemedi.\n%1"_s.arg(e.message()));
    }
    return true;
}
