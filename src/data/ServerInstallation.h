#pragma once

#include "Installation.h"

#include "fb/ConnectionParams.h"

// Sets up a new installation in a database folder that a server holds. The
// desk cannot make folders or copy files there: the server creates each
// database under the folder, which must exist on the server with its
// "Bos_Data" folder, and the first company is restored by the server from
// the template (ServerCompanyDatabase). A registry already there is never
// touched; a set-up that fails half-way drops what it had created.
class ServerInstallation
{
public:
    ServerInstallation(const QString &connectionUser, const QString &connectionPassword);

    // Throws SetupError with a Turkish message.
    InstallationResult create(const QString &folder, const InstallationAccount &account,
                              const QDateTime &now) const;

private:
    void refuseExistingInstallation(const QString &folder) const;
    fb::ConnectionParams login(const QString &path) const { return {path, m_user, m_password}; }

    QString m_user;
    QString m_password;
};
