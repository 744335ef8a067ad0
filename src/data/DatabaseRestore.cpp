#include "DatabaseRestore.h"

#include "DatabaseSiblings.h"
#include "OtherDesks.h"
#include "SetupError.h"

#include "fb/Error.h"
#include "fb/DeskBackup.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int kKeptNameTries = 100;

} // namespace

DatabaseRestore::DatabaseRestore(const fb::ConnectionParams &database, DatabaseKind::Kind kind)
    : m_database(database)
    , m_kind(kind)
{
}

DatabaseRestore::~DatabaseRestore() = default;

bool DatabaseRestore::prepare(const QString &backupFile, const std::atomic_bool &cancelled,
                              const fb::BackupRun::LineHandler &progress)
{
    if (!QFile::exists(backupFile))
        throw SetupError(u"Yedek dosyası bulunamadı: %1"_s.arg(backupFile));
    m_prepared.reset();
    fb::ConnectionParams target = m_database;
    target.path = DatabaseSiblings::scratch(m_database.path, u"geri_yukleme"_s, QDateTime::currentDateTime());
    auto prepared = std::make_unique<ScratchDatabase>(target);
    try {
        // Through the service for the embedded engine too: reading the file
        // itself, it would ask on this program's terminal for the next
        // volume of a backup that ends early.
        if (!fb::DeskBackup::restore(backupFile, target, fb::DeskBackup::Target::NewFile, cancelled, progress))
            return false;
        const DatabaseKind::Kind found = DatabaseKind::of(target);
        if (found != m_kind)
            throw SetupError(u"Bu yedek bir %1 değil, %2 yedeği. Geri yükleme yapılmadı."_s.arg(
                DatabaseKind::describe(m_kind), DatabaseKind::describe(found)));
    } catch (const fb::Error &e) {
        throw SetupError(u"Dosya geçerli ve eksiksiz bir yedek değil. Geri yükleme yapılmadı.\n%1"_s.arg(e.message()));
    }
    m_prepared = std::move(prepared);
    m_backupFile = backupFile;
    const QFileInfo checked(backupFile);
    m_backupSize = checked.size();
    m_backupModified = checked.lastModified();
    return true;
}

QStringList DatabaseRestore::otherDesks() const
{
    return OtherDesks::of(m_database);
}

QStringList DatabaseRestore::otherDesksOrRefusal() const
{
    try {
        return otherDesks();
    } catch (const fb::Error &e) {
        if (!e.isHeldByAnotherEngine())
            throw;
        throw SetupError(u"Veri tabanı dosyasını bu bilgisayarda başka bir program kullanıyor: %1\n"
                         "Önce o programdan çıkılmalı. Geri yükleme yapılmadı."_s.arg(m_database.path));
    }
}

QString DatabaseRestore::putInPlace(const QDateTime &now)
{
    if (!m_prepared)
        throw SetupError(u"Önce yedek dosyası geri yüklenip denetlenmeli."_s);
    const QStringList desks = otherDesksOrRefusal();
    if (!desks.isEmpty())
        throw SetupError(u"Veri tabanını şu bağlantılar kullanıyor; önce programdan çıkmaları gerekir:\n%1"_s.arg(
            desks.join(u'\n')));
    if (m_database.isRemote())
        return putInPlaceOnServer(now);
    const QString kept = DatabaseSiblings::keptCopy(m_database.path, now);
    if (!QFile::rename(m_database.path, kept))
        throw SetupError(u"Veri tabanı dosyası yeniden adlandırılamadı: %1"_s.arg(m_database.path));
    if (!QFile::rename(m_prepared->params().path, m_database.path)) {
        QFile::rename(kept, m_database.path);
        throw SetupError(u"Geri yüklenen dosya yerine konamadı: %1"_s.arg(m_database.path));
    }
    m_prepared->keep();
    m_prepared.reset();
    return kept;
}

// Files on a server cannot be renamed from a desk, so the steps go through
// the server, ordered so that the old data survives every failure: the
// database is first copied whole under the dated name, and only then is the
// checked backup restored over it.
QString DatabaseRestore::putInPlaceOnServer(const QDateTime &now)
{
    refuseChangedBackup();
    const QString kept = keepCopyOnServer(now);
    try {
        fb::DeskBackup::restore(m_backupFile, m_database, fb::DeskBackup::Target::Replace);
    } catch (const fb::Error &e) {
        throw SetupError(u"Geri yüklenen dosya yerine konamadı: %1\nEski veri tabanı eksiksiz olarak %2 "
                         "adıyla saklandı.\n%3"_s.arg(m_database.path, kept, e.message()));
    }
    m_prepared.reset();
    return kept;
}

void DatabaseRestore::refuseChangedBackup() const
{
    const QFileInfo now(m_backupFile);
    if (!now.exists() || now.size() != m_backupSize || now.lastModified() != m_backupModified)
        throw SetupError(u"Yedek dosyası denetlendikten sonra değişmiş ya da kaldırılmış: %1\n"
                         "Veri tabanı olduğu gibi duruyor, geri yükleme yapılmadı."_s.arg(m_backupFile));
}

QString DatabaseRestore::keepCopyOnServer(const QDateTime &now) const
{
    QTemporaryDir scratchFolder;
    if (!scratchFolder.isValid())
        throw SetupError(u"Geçici klasör oluşturulamadı: %1"_s.arg(scratchFolder.errorString()));
    const QString copy = scratchFolder.filePath(u"eski.fbk"_s);
    const auto refused = [&](const QString &reason) {
        return SetupError(u"Eski veri tabanı saklanamadı: %1\nVeri tabanı olduğu gibi duruyor, geri yükleme yapılmadı.\n%2"_s
                              .arg(m_database.path, reason));
    };
    try {
        fb::DeskBackup::save(m_database, copy);
    } catch (const fb::Error &e) {
        throw refused(e.message());
    }
    // The server's folder cannot be listed from here: a dated name it
    // already holds is refused by its restore and the next one is tried.
    for (int n = 1;; ++n) {
        fb::ConnectionParams kept = m_database;
        kept.path = DatabaseSiblings::keptCopyName(m_database.path, now, n);
        try {
            fb::DeskBackup::restore(copy, kept, fb::DeskBackup::Target::NewFile);
            return kept.path;
        } catch (const fb::Error &e) {
            if (e.isExistingDatabase() && n < kKeptNameTries)
                continue;
            if (!e.isExistingDatabase()) {
                const ScratchDatabase begun(kept); // a restore that broke off leaves a broken file
            }
            throw refused(e.message());
        }
    }
}
