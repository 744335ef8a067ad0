/*
 * Attaches to a Firebird service manager chosen from a connection's path, with a parameter block
 * that carries the login. Requests are started with start and polled with query. readLine asks for
 * a single line item and decodes its length-prefixed text. detach, also run by the destructor,
 * ends the attachment and clears the handle, so a second call does nothing.
 */
#include "ServiceManager.h"

#include "ClientStatus.h"
#include "Error.h"

#include <ibase.h>

#include <QScopeGuard>

namespace fb {

namespace {

// "host:/path" and "host/port:/path" reach "host:service_mgr" and
// "host/port:service_mgr"; a local path the embedded engine's manager.
QByteArray serviceName(const ConnectionParams &database)
{
    if (!database.isRemote())
        return QByteArrayLiteral("service_mgr");
    // Everything before the first colon is the host, port included: "srv/3051:/db/a.fdb" gives
    // "srv/3051", and so "srv/3051:service_mgr".
    const QString host = database.path.left(database.path.indexOf(QLatin1Char(':')));
    return (host + QStringLiteral(":service_mgr")).toUtf8();
}

QByteArray attachBlock(const ConnectionParams &database)
{
    ClientStatus status;
    Firebird::IXpbBuilder *builder = status.call([](auto *s) {
        return ClientStatus::util()->getXpbBuilder(s, Firebird::IXpbBuilder::SPB_ATTACH, nullptr, 0);
    });
    // The builder is disposed of when the function returns, whether or not a later call throws.
    const auto dispose = qScopeGuard([builder] { builder->dispose(); });
    return status.call([&](auto *s) {
        builder->insertTag(s, isc_spb_utf8_filename);
        // An empty user or password is left out of the block, not sent as an empty string.
        if (!database.user.isEmpty())
            builder->insertString(s, isc_spb_user_name, database.user.toUtf8().constData());
        if (!database.password.isEmpty())
            builder->insertString(s, isc_spb_password, database.password.toUtf8().constData());
        // The buffer is copied into a QByteArray before the guard disposes of the builder that
        // owns it.
        return QByteArray(reinterpret_cast<const char *>(builder->getBuffer(s)), builder->getBufferLength(s));
    });
}

quint16 readLength(const unsigned char *p)
{
    // Reply lengths are two bytes, low byte first: the bytes 0x10 0x01 read as 272.
    return quint16(p[0] | (p[1] << 8));
}

} // namespace

ServiceManager::ServiceManager(const ConnectionParams &database)
{
    const QByteArray name = serviceName(database);
    const QByteArray spb = attachBlock(database);
    Firebird::IProvider *provider = ClientStatus::master()->getDispatcher();
    // The dispatcher is released when the constructor returns, whether or not the attach
    // succeeded.
    const auto releaseProvider = qScopeGuard([provider] { provider->release(); });
    ClientStatus status;
    m_service = status.call([&](auto *s) {
        return provider->attachServiceManager(s, name.constData(), unsigned(spb.size()),
                                              reinterpret_cast<const unsigned char *>(spb.constData()));
    });
}

ServiceManager::~ServiceManager()
{
    detach();
}

QString ServiceManager::pathOnHost(const ConnectionParams &database)
{
    if (!database.isRemote())
        return database.path;
    // Drops everything up to and including the first colon: "srv:/db/a.fdb" gives "/db/a.fdb".
    return database.path.mid(database.path.indexOf(QLatin1Char(':')) + 1);
}

void ServiceManager::start(const QByteArray &request)
{
    ClientStatus status;
    status.call([&](auto *s) {
        m_service->start(s, unsigned(request.size()), reinterpret_cast<const unsigned char *>(request.constData()));
    });
}

QByteArray ServiceManager::query(const QByteArray &send, const QByteArray &receive, int replySize)
{
    // Prefilling with isc_info_end makes a reply shorter than the buffer still end where a parser
    // stops.
    QByteArray reply(replySize, char(isc_info_end));
    ClientStatus status;
    status.call([&](auto *s) {
        m_service->query(s, unsigned(send.size()), reinterpret_cast<const unsigned char *>(send.constData()),
                         unsigned(receive.size()), reinterpret_cast<const unsigned char *>(receive.constData()),
                         unsigned(reply.size()), reinterpret_cast<unsigned char *>(reply.data()));
    });
    return reply;
}

bool ServiceManager::readLine(QString &line)
{
    const QByteArray reply = query({}, QByteArray(1, char(isc_info_svc_line)), 16384);
    const auto *p = reinterpret_cast<const unsigned char *>(reply.constData());
    if (*p != isc_info_svc_line)
        throw Error(QStringLiteral("Veri tabanı servisinden beklenmeyen yanıt alındı."));
    // The two length bytes follow the tag, so the text starts at p + 3.
    const quint16 length = readLength(p + 1);
    // A line of length zero means the request has no more output.
    if (length == 0)
        return false;
    line = QString::fromUtf8(reinterpret_cast<const char *>(p + 3), length);
    return true;
}

void ServiceManager::detach() noexcept
{
    if (!m_service)
        return;
    ClientStatus status;
    try {
        status.call([&](auto *s) { m_service->detach(s); });
    } catch (const Error &) {
        // When detach fails the interface is only released, which keeps this noexcept.
        m_service->release();
    }
    m_service = nullptr;
}

} // namespace fb
