#pragma once

#include "ConnectionParams.h"

#include <QByteArray>
#include <QString>

namespace Firebird { class IService; }

namespace fb {

// One attachment to the Firebird service manager that holds a database: the
// embedded engine's own for a local path, the server's for "host:/path".
// Runs one service request at a time and reads its output line by line.
class ServiceManager
{
public:
    // Attaches with the login of `database`. Throws Error.
    explicit ServiceManager(const ConnectionParams &database);
    ~ServiceManager(); // detaches; a request still running is abandoned
    ServiceManager(const ServiceManager &) = delete;
    ServiceManager &operator=(const ServiceManager &) = delete;

    // The database's file name as the service manager sees it: the path
    // without the host for a server, the path itself when embedded.
    static QString pathOnHost(const ConnectionParams &database);

    // Starts a request built as a service parameter block (SPB_START).
    void start(const QByteArray &request);

    // Waits for the next line of the running request's output. Returns false
    // once the request has finished; throws Error when it failed.
    bool readLine(QString &line);

    // One exchange with the running request: `send` carries items to the
    // service (a wait limit, bytes it asked for), `receive` names the items
    // wanted back; returns the raw reply of at most `replySize` bytes.
    QByteArray query(const QByteArray &send, const QByteArray &receive, int replySize);

    // Detaches at once, which ends a request still running.
    void detach() noexcept;

private:
    Firebird::IService *m_service = nullptr;
};

} // namespace fb
