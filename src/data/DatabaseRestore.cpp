#include "DatabaseRestore.h"

#include "DatabaseSiblings.h"
#include "SetupError.h"

#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QFile>

using namespace Qt::StringLiterals;

DatabaseRestore::DatabaseRestore(const fb::ConnectionParams &database, DatabaseKind::Kind kind)
    : m_database(database)
    , m_kind(kind)
{
}

DatabaseRestore::~DatabaseRestore() = default;

bool DatabaseRestore::prepare(const QString &backupFile, const std::atomic_bool &cancelled,
                              const fb::BackupRun::LineHandler &progress)
{
    // Files on a server cannot be renamed from a desk; refused before anything is written.
    if (m_database.isRemote())
        throw SetupError(u"Sunucudaki veri tabanı bu masadan geri yüklenemez: dosyalar sunucunun "
                         "kendi diskindedir. Geri yüklemeyi sunucu bilgisayarında yapın."_s);
    if (!QFile::exists(backupFile))
        throw SetupError(u"Yedek dosyası bulunamadı: %1"_s.arg(backupFile));
    m_prepared.reset();
    fb::ConnectionParams target = m_database;
    target.path = DatabaseSiblings::scratch(m_database.path, u"geri_yukleme"_s, QDateTime::currentDateTime());
    auto prepared = std::make_unique<ScratchDatabase>(target);
    try {
        if (!fb::BackupRun::restore(backupFile, target).run(cancelled, progress))
            return false;
        const DatabaseKind::Kind found = DatabaseKind::of(target);
        if (found != m_kind)
            throw SetupError(u"Bu yedek bir %1 değil, %2 yedeği. Geri yükleme yapılmadı."_s.arg(
                DatabaseKind::describe(m_kind), DatabaseKind::describe(found)));
    } catch (const fb::Error &e) {
        throw SetupError(u"Dosya geçerli ve eksiksiz bir yedek değil. Geri yükleme yapılmadı.\n%1"_s.arg(e.message()));
    }
    m_prepared = std::move(prepared);
    return true;
}

QStringList DatabaseRestore::otherDesks() const
{
    fb::Database connection;
    connection.setParams(m_database);
    connection.open();
    fb::Transaction transaction(connection);
    fb::Query query(transaction);
    query.setSql(u"SELECT TRIM(MON$USER), TRIM(MON$REMOTE_ADDRESS), TRIM(MON$REMOTE_PROCESS)"
                 " FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"
                 " AND COALESCE(MON$SYSTEM_FLAG, 0) = 0"_s);
    query.exec();
    QStringList desks;
    while (query.next()) {
        QStringList parts = {query.value(0).toString()};
        for (int column : {1, 2}) {
            if (!query.value(column).toString().isEmpty())
                parts << query.value(column).toString();
        }
        desks << parts.join(u", "_s);
    }
    query.close();
    transaction.commit();
    return desks;
}

QString DatabaseRestore::putInPlace(const QDateTime &now)
{
    if (!m_prepared)
        throw SetupError(u"Önce yedek dosyası geri yüklenip denetlenmeli."_s);
    const QStringList desks = otherDesks();
    if (!desks.isEmpty())
        throw SetupError(u"Veri tabanını şu bağlantılar kullanıyor; önce programdan çıkmaları gerekir:\n%1"_s.arg(
            desks.join(u'\n')));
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
