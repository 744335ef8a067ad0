#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

namespace fb {

// A failure reported by the Firebird client (or by this layer while talking
// to it). `message()` is the client's own text, ready to be shown to the user.
class Error : public std::runtime_error
{
public:
    // `gdsCodes` are the status vector's error codes, the leading one first.
    explicit Error(const QString &message, int sqlCode = 0, QList<qint64> gdsCodes = {});

    QString message() const { return m_message; }
    int sqlCode() const { return m_sqlCode; }
    qint64 gdsCode() const { return m_gdsCodes.value(0); }

    // Lock conflict / update conflict under "nowait".
    bool isLockConflict() const;
    // A restore refused to create a database file that is already there.
    bool isExistingDatabase() const;
    // The database file could not be opened where it was named. A server
    // sends the system's reason as text only, so a missing file is not told
    // apart from one it may not read.
    bool isUnopenedFile() const;
    // The database file is held by another program's embedded engine, which
    // keeps it to itself.
    bool isHeldByAnotherEngine() const;
    // A foreign key refused the change: the row referred to is not there,
    // or rows still refer to the one being deleted.
    bool isMissingReference() const;
    bool isStillReferenced() const;
    // A unique index or key refused a value another row already has.
    bool isDuplicateKey() const;
    // The server can no longer be reached over this connection: the network
    // failed, the server stopped or shut the database down. Nothing sent
    // since the last commit has been kept.
    bool isConnectionLost() const;

    // Raised instead of a call when the connection is already known to be
    // lost, so the caller meets the same kind of failure as the first one.
    static Error connectionLost();
    // No server answered at the address the path names.
    bool isUnreachableServer() const;

private:
    QString m_message;
    int m_sqlCode;
    QList<qint64> m_gdsCodes;
};

} // namespace fb
