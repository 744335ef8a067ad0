/*
 * Fixtures that build a throwaway installation for tests. InstalledFolder creates the databases
 * through Installation inside a temporary directory, and edits or reads registry rows (users,
 * rights, companies) over short-lived connections of its own. ProgramFolderFixture makes a second
 * temporary directory the program's folder and writes the connection account into Db_Ayar.ini. A
 * test points that ini at the installed folder with setDatabaseFolder. Both directories are
 * removed when their fixture is destroyed.
 */
#pragma once

#include "data/Installation.h"
#include "data/PasswordHash.h"
#include "data/UserRights.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "settings/DatabasePaths.h"
#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The account every test connection uses; the embedded engine takes any
// password.
inline const QString connectionUser = QStringLiteral("SYSDBA");
inline const QString connectionPassword = QStringLiteral("test");

// A database folder set up by Installation, with rows added straight through
// a connection of its own, as another desk would add them.
class InstalledFolder
{
public:
    // m_dir is declared before m_folder, so the temporary directory exists when this path is built
    // from it.
    InstalledFolder()
        : m_folder(m_dir.filePath(QStringLiteral("Veri")))
    {
    }

    QString folder() const { return m_folder; }
    QString registry() const { return DatabasePaths::registryDatabase(m_folder); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    InstallationResult install(const InstallationAccount &account) const
    {
        // companyDatabase in the returned result is what callers use to reach the company data.
        return Installation(connectionUser, connectionPassword).create(m_folder, account);
    }

    // `sifre` is stored as given: hash it for a current row, keep it plain for
    // a row of an older installation.
    void addUser(const QString &name, const QString &sifre) const
    {
        // KULLANICI ids here are taken from GEN_FIRMA_TANIM_ID, and the user is not an
        // administrator.
        execute(QStringLiteral("INSERT INTO KULLANICI (ID, KULLANICI_ADI, SIFRE, YONETICI)"
                               " VALUES (NEXT VALUE FOR GEN_FIRMA_TANIM_ID, :A, :B, 'False')"),
                name, sifre);
    }

    // Stores `rights` in every row named `userName`.
    void setRights(const QString &userName, const UserRights &rights) const
    {
        QStringList assignments;
        // Builds one assignment per right, stored as the text 'True' or 'False'; rights the set
        // lacks are written as 'False', not left alone.
        for (const UserRights::Right right : UserRights::allRights) {
            assignments << UserRights::column(right) + QStringLiteral(" = '")
                               + (rights.has(right) ? QStringLiteral("True") : QStringLiteral("False"))
                               + QStringLiteral("'");
        }
        execute(QStringLiteral("UPDATE KULLANICI SET ") + assignments.join(QStringLiteral(", "))
                    + QStringLiteral(" WHERE KULLANICI_ADI = :A"),
                {{QStringLiteral("A"), userName}});
    }

    // The five flags of the first row named `userName`, as stored.
    UserRights storedRights(const QString &userName) const
    {
        fb::Database database;
        database.setParams({registry(), connectionUser, connectionPassword});
        database.open();
        fb::Transaction transaction(database);
        fb::Query query(transaction);
        query.setSql(QStringLiteral("SELECT FIRST 1 EKLE, DEGISTIR, SIL, INCELE, YONETICI FROM KULLANICI"
                                    " WHERE KULLANICI_ADI = :A ORDER BY ID"));
        query.setParam(QStringLiteral("A"), userName);
        query.exec();
        UserRights rights;
        // With no matching row the default UserRights is returned; any stored text other than
        // "True" counts as not granted.
        if (query.next()) {
            for (const UserRights::Right right : UserRights::allRights)
                rights.set(right, query.value(UserRights::column(right)).toString() == QStringLiteral("True"));
        }
        return rights;
    }

    void addCompany(const QString &code, const QString &dataYol) const
    {
        execute(QStringLiteral("INSERT INTO FIRMA_TANIM (ID, FIRMA_KODU, DATA_YOL)"
                               " VALUES (NEXT VALUE FOR GEN_FIRMA_TANIM_ID, :A, :B)"),
                code, dataYol);
    }

    QString storedPassword(const QString &userName) const
    {
        fb::Database database;
        database.setParams({registry(), connectionUser, connectionPassword});
        database.open();
        fb::Transaction transaction(database);
        return fb::Query::scalar(transaction,
                                 QStringLiteral("SELECT SIFRE FROM KULLANICI WHERE KULLANICI_ADI = :A"),
                                 {{QStringLiteral("A"), userName}})
            .toString();
    }

private:
    void execute(const QString &sql, const QString &a, const QString &b) const
    {
        execute(sql, {{QStringLiteral("A"), a}, {QStringLiteral("B"), b}});
    }

    // Each call opens its own connection and commits, so the change is visible to connections
    // opened afterwards.
    void execute(const QString &sql, const QList<QPair<QString, QString>> &params) const
    {
        fb::Database database;
        database.setParams({registry(), connectionUser, connectionPassword});
        database.open();
        fb::Transaction transaction(database);
        fb::Query query(transaction);
        query.setSql(sql);
        for (const auto &[name, value] : params)
            query.setParam(name, value);
        query.exec();
        transaction.commit();
    }

    // Must stay declared before m_folder, which is initialised from it.
    QTemporaryDir m_dir;
    QString m_folder;
};

// A program folder with "Ayarlar/Db_Ayar.ini", made the program's folder
// while it lives.
class ProgramFolderFixture
{
public:
    ProgramFolderFixture()
    {
        // Ayarlar is made first so that IniFile can write Db_Ayar.ini inside it.
        QDir(m_dir.path()).mkdir(QStringLiteral("Ayarlar"));
        ProgramFolder::setPath(m_dir.path());
        IniFile settings(dbAyar());
        settings.writeString(QStringLiteral("DB_YOL"), QStringLiteral("Kullanici"), connectionUser);
        settings.writeString(QStringLiteral("DB_YOL"), QStringLiteral("Sifre"), connectionPassword);
    }
    // The program folder is reset to empty, so nothing later points at the directory about to be
    // removed.
    ~ProgramFolderFixture() { ProgramFolder::setPath({}); }

    QString path() const { return m_dir.path(); }
    QString dbAyar() const { return m_dir.filePath(QStringLiteral("Ayarlar/Db_Ayar.ini")); }
    QString acilis() const { return m_dir.filePath(QStringLiteral("Ayarlar/Acilis.ini")); }

    // Writes the key that tells the program where its databases are; tests pass
    // InstalledFolder::folder().
    void setDatabaseFolder(const QString &folder) const
    {
        IniFile(dbAyar()).writeString(QStringLiteral("DB_YOL"), QStringLiteral("Veri Tabani Yol"), folder);
    }
    QString databaseFolder() const
    {
        return IniFile(dbAyar()).readString(QStringLiteral("DB_YOL"), QStringLiteral("Veri Tabani Yol"));
    }

private:
    // Removed when the fixture is destroyed, after the destructor body has reset ProgramFolder.
    QTemporaryDir m_dir;
};
