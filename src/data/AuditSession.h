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
    // Every connection this process makes from now on names this computer,
    // and the user once one has logged in: another desk that lists who is
    // connected (a refused restore) can then say who sits where. Without a
    // user the trail keeps recording the database user.
    static void identifyProcess(const QString &userName = {});
};
