#include "AuditSession.h"

#include "fb/Database.h"

#include <QSysInfo>

using namespace Qt::StringLiterals;

QMap<QString, QString> AuditSession::context(const QString &userName, const QString &desk)
{
    QMap<QString, QString> values{{u"KULLANICI"_s, userName}};
    // Without a name of its own the desk is left to the trail, which then
    // takes the client's address the server sees.
    if (!desk.isEmpty())
        values.insert(u"MASA"_s, desk);
    return values;
}

void AuditSession::identify(fb::Database &database, const QString &userName)
{
    database.setSessionContext(context(userName, QSysInfo::machineHostName()));
}

void AuditSession::identifyProcess(const QString &userName)
{
    QMap<QString, QString> values = context(userName, QSysInfo::machineHostName());
    if (userName.isEmpty())
        values.remove(u"KULLANICI"_s);
    fb::Database::setProcessSessionContext(values);
}
