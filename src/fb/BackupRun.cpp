#include "BackupRun.h"

#include "ClientStatus.h"
#include "ServiceManager.h"

#include <ibase.h>

#include <QScopeGuard>

namespace fb {

namespace {

constexpr int kRestorePageSize = 16384;

// The embedded engine's restore meets the end of a cut-off backup file by
// asking on the console for its next volume and then ends without an error;
// only a restore that read the whole file reports this, its closing step.
constexpr char kLastRestoreStep[] = "finishing, closing, and going home";

// The verbose output is what lets run() look at `cancelled` regularly.
QByteArray requestBlock(unsigned char action, const QString &databaseOnHost, const QString &backupFile,
                        bool restoring)
{
    ClientStatus status;
    Firebird::IXpbBuilder *builder = status.call([](auto *s) {
        return ClientStatus::util()->getXpbBuilder(s, Firebird::IXpbBuilder::SPB_START, nullptr, 0);
    });
    const auto dispose = qScopeGuard([builder] { builder->dispose(); });
    return status.call([&](auto *s) {
        builder->insertTag(s, action);
        builder->insertString(s, isc_spb_dbname, databaseOnHost.toUtf8().constData());
        builder->insertString(s, isc_spb_bkp_file, backupFile.toUtf8().constData());
        builder->insertTag(s, isc_spb_verbose);
        if (restoring) {
            builder->insertInt(s, isc_spb_options, isc_spb_res_create);
            builder->insertInt(s, isc_spb_res_page_size, kRestorePageSize);
        }
        return QByteArray(reinterpret_cast<const char *>(builder->getBuffer(s)), builder->getBufferLength(s));
    });
}

} // namespace

BackupRun::BackupRun(const ConnectionParams &login, QByteArray request, bool restoring)
    : m_login(login)
    , m_request(std::move(request))
    , m_restoring(restoring)
{
}

BackupRun BackupRun::backup(const ConnectionParams &database, const QString &backupFile)
{
    return BackupRun(database, requestBlock(isc_action_svc_backup, ServiceManager::pathOnHost(database),
                                            backupFile, false), false);
}

BackupRun BackupRun::restore(const QString &backupFile, const ConnectionParams &database)
{
    return BackupRun(database, requestBlock(isc_action_svc_restore, ServiceManager::pathOnHost(database),
                                            backupFile, true), true);
}

bool BackupRun::run(const std::atomic_bool &cancelled, const LineHandler &onLine) const
{
    ServiceManager manager(m_login);
    manager.start(m_request);
    QString line;
    bool finished = false;
    while (manager.readLine(line)) {
        finished = finished || line.contains(QLatin1StringView(kLastRestoreStep));
        if (onLine)
            onLine(line);
        if (cancelled.load()) {
            manager.detach();
            return false;
        }
    }
    if (m_restoring && !finished)
        throw Error(QStringLiteral("Yedek dosyası eksik: geri yükleme sonuna ulaşmadı."));
    return true;
}

} // namespace fb
