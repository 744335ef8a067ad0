#pragma once

#include <QMap>
#include <QString>

namespace fb { class Database; }

// Who works at which desk, as the trail of changes records it: the
// logged-in user and this computer's host name, set on a connection as its
// session context. The connection keeps them and sets them again whenever
// it attaches anew (after a restore, for one).
class AuditSession
{
public:
    static QMap<QString, QString> context(const QString &userName, const QString &desk);
    // The user at this computer, QSysInfo::machineHostName() as the desk.
    // Throws fb::Error when the connection is open and refuses them.
    static void identify(fb::Database &database, const QString &userName);
};
