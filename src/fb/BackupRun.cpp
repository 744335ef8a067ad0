/*
 * Pairs a login with a ready-built service request; backup() and restore() differ only in the
 * request they build and the restoring flag. run() starts the service manager and passes each
 * output line to the handler. After each line it checks for cancellation, and at the end it checks
 * that a restore reached completion.
 */
#include "BackupRun.h"

#include "Error.h"
#include "ServiceManager.h"
#include "ServiceRequest.h"

namespace fb {

BackupRun::BackupRun(const ConnectionParams &login, QByteArray request, bool restoring)
    : m_login(login)
    , m_request(std::move(request))
    , m_restoring(restoring)
{
}

BackupRun BackupRun::backup(const ConnectionParams &database, const QString &backupFile)
{
    return BackupRun(database, ServiceRequest::backup(ServiceManager::pathOnHost(database), backupFile,
                                                      ServiceRequest::Output::Verbose), false);
}

BackupRun BackupRun::restore(const QString &backupFile, const ConnectionParams &database)
{
    return BackupRun(database, ServiceRequest::restore(backupFile, ServiceManager::pathOnHost(database),
                                                       ServiceRequest::Target::NewFile), true);
}

bool BackupRun::run(const std::atomic_bool &cancelled, const LineHandler &onLine) const
{
    ServiceManager manager(m_login);
    manager.start(m_request);
    QString line;
    bool finished = false;
    while (manager.readLine(line)) {
        // Once the end-of-restore line is seen, it stays seen; the flag is judged only after the
        // output ends.
        finished = finished || ServiceRequest::endsWholeRestore(line);
        if (onLine)
            onLine(line);
        if (cancelled.load()) {
            // A cancelled run detaches and returns false before the completeness check, so a
            // cancelled restore throws nothing here.
            manager.detach();
            return false;
        }
    }
    // For a backup, m_restoring is false, so the finished flag plays no part.
    if (m_restoring && !finished)
        throw Error(QStringLiteral("Yedek dosyası eksik: geri yükleme sonuna ulaşmadı."));
    return true;
}

} // namespace fb
