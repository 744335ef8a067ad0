#pragma once

#include <QDateTime>
#include <QString>

struct InstallationAccount
{
    QString companyCode; // FIRMA_KODU of the first company
    QString userName;    // KULLANICI_ADI of the first user
    QString password;    // stored hashed
};

struct InstallationResult
{
    QString registryDatabase; // FIRMA.FDB
    QString templateDatabase; // Bos_Data/DATA.FDB
    QString companyDatabase;  // the first company's copy of the template
    QString dataYol;          // its DATA_YOL
};

// Sets up a new database folder: the company template, a first company
// database copied from it, and the registry "FIRMA.FDB" holding that company
// and one user who can log in, an administrator holding every right. The
// folder must not exist or must be empty; nothing that exists is
// overwritten, and a set-up that fails half-way removes what it had created.
// A folder on a server ("host:/path") is set up through the server
// (ServerInstallation).
class Installation
{
public:
    // The account every database connection logs in with.
    Installation(const QString &connectionUser, const QString &connectionPassword);

    // Throws SetupError with a Turkish message (a database client's failure
    // is carried in it).
    InstallationResult create(const QString &folder, const InstallationAccount &account,
                              const QDateTime &now = QDateTime::currentDateTime()) const;

private:
    void createTemplate(const QString &path) const;
    void createRegistry(const QString &path, const InstallationAccount &account,
                        const QString &dataYol) const;

    QString m_user;
    QString m_password;
};
