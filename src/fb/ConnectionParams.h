#pragma once

#include <QString>

namespace fb {

// Where a database lives and how to log in to it.
//
// `path` is either a local file path, opened in-process by the embedded
// engine, or a server address "host:/path" / "host/port:/path", opened
// through a Firebird server.
struct ConnectionParams
{
    QString path;
    QString user;
    QString password;

    bool isRemote() const;
};

} // namespace fb
