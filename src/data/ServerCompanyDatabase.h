#pragma once

#include "CompanyDatabaseFile.h"

#include <QDateTime>
#include <QString>

// The data database of a new company in a database folder that a server
// holds. No file can be copied onto the server from a desk, so the
// template beside the program is backed up here by the embedded engine and
// restored by the server under the new name.
class ServerCompanyDatabase
{
public:
    ServerCompanyDatabase(const QString &user, const QString &password);

    // "Bos_Data/DATA.FDB" in the program's folder.
    static QString deskTemplate();

    // The server refuses to restore over a database that exists, so a name
    // it refuses gives way to the next second's. Throws SetupError with the
    // reason; a database only begun is dropped again.
    CompanyDatabaseFile::Created createAtFreeName(const QString &folder, const QDateTime &moment) const;

private:
    QString m_user;
    QString m_password;
};
