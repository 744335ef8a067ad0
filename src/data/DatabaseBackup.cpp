#include "DatabaseBackup.h"

#include "DatabaseSiblings.h"
#include "ScratchDatabase.h"
#include "SetupError.h"
#include "TableRowCounts.h"

#include "fb/Error.h"

#include <QDateTime>
#include <QFile>

using namespace Qt::StringLiterals;

DatabaseBackup::DatabaseBackup(const fb::ConnectionParams &database)
    : m_database(database)
{
}

bool DatabaseBackup::run(const QString &backupFile, const std::atomic_bool &cancelled,
                         const fb::BackupRun::LineHandler &progress) const
{
    try {
        if (!fb::BackupRun::backup(m_database, backupFile).run(cancelled, progress)) {
            if (!m_database.isRemote())
                QFile::remove(backupFile);
            return false;
        }
    } catch (const fb::Error &e) {
        throw SetupError(u"Yedek alınamadı.\n%1"_s.arg(e.message()));
    }
    return check(backupFile, cancelled, progress);
}

bool DatabaseBackup::check(const QString &backupFile, const std::atomic_bool &cancelled,
                           const fb::BackupRun::LineHandler &progress) const
{
    fb::ConnectionParams scratchParams = m_database;
    scratchParams.path = DatabaseSiblings::scratch(m_database.path, u"dogrulama"_s, QDateTime::currentDateTime());
    ScratchDatabase scratch(scratchParams);
    try {
        const auto original = TableRowCounts::read(m_database);
        if (!fb::BackupRun::restore(backupFile, scratchParams).run(cancelled, progress))
            return false;
        const QStringList differences = TableRowCounts::differences(original, TableRowCounts::read(scratchParams));
        if (!differences.isEmpty())
            throw SetupError(u"Yedek alındı ama denetimde veri tabanıyla aynı çıkmadı:\n%1"_s.arg(differences.join(u'\n')));
    } catch (const fb::Error &e) {
        throw SetupError(u"Yedek alındı ama denetim için geri yüklenemedi.\n%1"_s.arg(e.message()));
    }
    return true;
}
