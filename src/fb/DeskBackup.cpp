/*
 * Moves a Firebird backup between the services manager and a local file. save starts a backup to
 * stdout and writes each piece of the reply into the file. restore starts a restore from stdin and
 * answers each request for input with a piece read from the file. Both loop on
 * ServiceManager::query until the reply is finished, pass progress lines to an optional handler
 * and poll a cancel flag. They return false when cancelled, and the short overloads pass a flag
 * that is never set.
 */
#include "DeskBackup.h"

#include "Error.h"
#include "ServiceManager.h"
#include "ServiceReply.h"
#include "ServiceRequest.h"

#include <ibase.h>

#include <QFile>
#include <QLocale>

namespace fb {

namespace {

// A send item carries at most 64 KiB with its header.
constexpr qint64 kLargestChunk = 65000;
// The buffer size asked for each service reply.
constexpr int kReplySize = 65535;
// Often enough to show movement on a large database, seldom enough not to
// flood a progress window.
constexpr qint64 kProgressStep = 4 * 1024 * 1024;

QString receivedLine(qint64 bytes)
{
    // The size is shown in the Turkish locale with one decimal and in 1024-based units.
    const QLocale turkish(QLocale::Turkish);
    return QStringLiteral("Bu bilgisayara alınan yedek: %1")
        .arg(turkish.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat));
}

const std::atomic_bool kNeverCancelled = false;

} // namespace

void DeskBackup::save(const ConnectionParams &database, const QString &backupFile)
{
    save(database, backupFile, kNeverCancelled, {});
}

bool DeskBackup::save(const ConnectionParams &database, const QString &backupFile,
                      const std::atomic_bool &cancelled, const BackupRun::LineHandler &onLine)
{
    // Truncate drops anything the file held before.
    QFile file(backupFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(QStringLiteral("Yedek dosyası açılamadı: %1 (%2)").arg(backupFile, file.errorString()));
    ServiceManager manager(database);
    manager.start(ServiceRequest::backup(ServiceManager::pathOnHost(database), QStringLiteral("stdout"),
                                         ServiceRequest::Output::Quiet));
    const QByteArray send = ServiceReply::sendItems();
    // Asks the server for output until the reply buffer is full, rather than one line at a time.
    const QByteArray receive(1, char(isc_info_svc_to_eof));
    qint64 received = 0;
    for (;;) {
        const ServiceReply reply = ServiceReply::parse(manager.query(send, receive, kReplySize));
        if (reply.finished())
            break;
        if (file.write(reply.data) != reply.data.size())
            throw Error(QStringLiteral("Yedek dosyasına yazılamadı: %1 (%2)").arg(backupFile, file.errorString()));
        // A line is reported only when a 4 MiB boundary is crossed. For example, 3.9 MiB received
        // plus a 0.2 MiB piece gives 1 against 0, so a line follows.
        if (onLine && (received + reply.data.size()) / kProgressStep > received / kProgressStep)
            onLine(receivedLine(received + reply.data.size()));
        received += reply.data.size();
        // Checked only after a piece is written, so the file holds what arrived before the detach.
        if (cancelled.load()) {
            manager.detach();
            return false;
        }
    }
    if (!file.flush())
        throw Error(QStringLiteral("Yedek dosyasına yazılamadı: %1 (%2)").arg(backupFile, file.errorString()));
    if (onLine)
        onLine(receivedLine(received));
    return true;
}

void DeskBackup::restore(const QString &backupFile, const ConnectionParams &database, Target target)
{
    restore(backupFile, database, target, kNeverCancelled, {});
}

bool DeskBackup::restore(const QString &backupFile, const ConnectionParams &database, Target target,
                         const std::atomic_bool &cancelled, const BackupRun::LineHandler &onLine)
{
    QFile file(backupFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Yedek dosyası açılamadı: %1 (%2)").arg(backupFile, file.errorString()));
    ServiceManager manager(database);
    manager.start(ServiceRequest::restore(QStringLiteral("stdin"), ServiceManager::pathOnHost(database),
                                          target == Target::Replace ? ServiceRequest::Target::Replace
                                                                    : ServiceRequest::Target::NewFile));
    // Each reply says how many bytes of stdin the server wants and carries its next output line.
    const QByteArray receive = QByteArray(1, char(isc_info_svc_stdin)) + char(isc_info_svc_line);
    bool wholeRestore = false;
    bool stopping = false;
    QByteArray send = ServiceReply::sendItems();
    for (;;) {
        ServiceReply reply;
        try {
            reply = ServiceReply::parse(manager.query(send, receive, kReplySize));
        } catch (const Error &) {
            if (stopping) // a restore cut short fails: that was asked for
                return false;
            throw;
        }
        if (reply.finished())
            break;
        // Once any line marks the end of a whole restore, the flag stays set.
        wholeRestore = wholeRestore || ServiceRequest::endsWholeRestore(reply.line);
        if (onLine && !reply.line.isEmpty() && !stopping)
            onLine(reply.line);
        stopping = stopping || cancelled.load();
        if (reply.stdinWanted > 0) {
            // After cancelling, an empty piece is sent and lines are no longer reported. The
            // server's error that follows counts as a stop, not a failure.
            const QByteArray chunk = stopping ? QByteArray()
                                              : file.read(std::min<qint64>(reply.stdinWanted, kLargestChunk));
            send = ServiceReply::sendItems(&chunk);
        } else {
            send = ServiceReply::sendItems();
        }
    }
    // A cancelled restore reports false even when the server finished normally.
    if (stopping)
        return false;
    // Without the end line, the restore did not get through the whole backup, so it is reported as
    // an incomplete backup file.
    if (!wholeRestore)
        throw Error(QStringLiteral("Yedek dosyası eksik: geri yükleme sonuna ulaşmadı."));
    return true;
}

} // namespace fb
