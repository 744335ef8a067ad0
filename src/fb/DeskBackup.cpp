#include "DeskBackup.h"

#include "Error.h"
#include "ServiceManager.h"
#include "ServiceReply.h"
#include "ServiceRequest.h"

#include <ibase.h>

#include <QFile>

namespace fb {

namespace {

// A send item carries at most 64 KiB with its header.
constexpr qint64 kLargestChunk = 65000;
constexpr int kReplySize = 65535;

} // namespace

void DeskBackup::save(const ConnectionParams &database, const QString &backupFile)
{
    QFile file(backupFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(QStringLiteral("Yedek dosyası açılamadı: %1 (%2)").arg(backupFile, file.errorString()));
    ServiceManager manager(database);
    manager.start(ServiceRequest::backup(ServiceManager::pathOnHost(database), QStringLiteral("stdout"),
                                         ServiceRequest::Output::Quiet));
    const QByteArray send = ServiceReply::sendItems();
    const QByteArray receive(1, char(isc_info_svc_to_eof));
    for (;;) {
        const ServiceReply reply = ServiceReply::parse(manager.query(send, receive, kReplySize));
        if (reply.finished())
            break;
        if (file.write(reply.data) != reply.data.size())
            throw Error(QStringLiteral("Yedek dosyasına yazılamadı: %1 (%2)").arg(backupFile, file.errorString()));
    }
    if (!file.flush())
        throw Error(QStringLiteral("Yedek dosyasına yazılamadı: %1 (%2)").arg(backupFile, file.errorString()));
}

void DeskBackup::restore(const QString &backupFile, const ConnectionParams &database, Target target)
{
    QFile file(backupFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Yedek dosyası açılamadı: %1 (%2)").arg(backupFile, file.errorString()));
    ServiceManager manager(database);
    manager.start(ServiceRequest::restore(QStringLiteral("stdin"), ServiceManager::pathOnHost(database),
                                          target == Target::Replace ? ServiceRequest::Target::Replace
                                                                    : ServiceRequest::Target::NewFile));
    const QByteArray receive = QByteArray(1, char(isc_info_svc_stdin)) + char(isc_info_svc_line);
    bool wholeRestore = false;
    QByteArray send = ServiceReply::sendItems();
    for (;;) {
        const ServiceReply reply = ServiceReply::parse(manager.query(send, receive, kReplySize));
        if (reply.finished())
            break;
        wholeRestore = wholeRestore || ServiceRequest::endsWholeRestore(reply.line);
        if (reply.stdinWanted > 0) {
            const QByteArray chunk = file.read(std::min<qint64>(reply.stdinWanted, kLargestChunk));
            send = ServiceReply::sendItems(&chunk);
        } else {
            send = ServiceReply::sendItems();
        }
    }
    if (!wholeRestore)
        throw Error(QStringLiteral("Yedek dosyası eksik: geri yükleme sonuna ulaşmadı."));
}

} // namespace fb
