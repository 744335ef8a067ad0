#pragma once

#include "CompanyDatabaseFile.h"

#include <QDateTime>
#include <QString>

// The data database of a new company in a database folder that a server
// holds. The template lies under that folder, where only the server can
// read it, and no file can be copied there from a desk: the server backs
// the template up to this desk through its service and restores the bytes
// under the new name.
class ServerCompanyDatabase
{
public:
    ServerCompanyDatabase(const QString &user, const QString &password);

    // The server refuses to restore over a database that exists, so a name
    // it refuses gives way to the next second's. Throws SetupError with the
    // reason; a database only begun is dropped again.
    CompanyDatabaseFile::Created createAtFreeName(const QString &folder, const QDateTime &moment) const;

private:
    // Backs the folder's template up into `backupFile` on this desk.
    void fetchTemplate(const QString &folder, const QString &backupFile) const;

    QString m_user;
    QString m_password;
};
