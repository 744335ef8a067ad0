/*
 * Sets up an installation from an account, a folder and a time. Every account is checked first. A
 * server address is handed whole to ServerInstallation. A local folder must be new or empty, and
 * the steps then run in a fixed order: the template database, the first company's copy of it, and
 * the registry that names that copy. Any failure after the folder check removes what the set-up
 * made and rethrows. Database client failures leave as SetupError messages that carry the path.
 */
#include "Installation.h"

#include "CompanyDatabaseFile.h"
#include "DatabaseSchema.h"
#include "InstallationRegistry.h"
#include "ServerInstallation.h"
#include "SetupError.h"

#include "fb/Error.h"
#include "settings/DatabasePaths.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

void checkAccount(const InstallationAccount &account)
{
    // The code and the user name are trimmed before the check, so text made only of blanks is
    // refused. The password is not trimmed, so blanks alone count as a password.
    if (account.companyCode.trimmed().isEmpty())
        throw SetupError(u"Firma kodu boş bırakılamaz."_s);
    if (account.userName.trimmed().isEmpty())
        throw SetupError(u"Kullanıcı adı boş bırakılamaz."_s);
    if (account.password.isEmpty())
        throw SetupError(u"Şifre boş bırakılamaz."_s);
}

// Returns whether the folder had to be made.
bool prepareFolder(const QString &folder)
{
    if (folder.isEmpty())
        throw SetupError(u"Veri tabanı klasörü belirtilmedi."_s);
    // A path that names a file is refused. An existing folder is accepted only when it holds
    // nothing, hidden and system entries included, so the clean-up after a failure has nothing of
    // the user's to delete.
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        throw SetupError(u"'%1' bir dosya; kurulum için boş ya da olmayan bir klasör gerekir."_s.arg(folder));
    if (info.exists()) {
        if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            throw SetupError(u"'%1' klasörü boş değil; var olan dosyaların üzerine kurulum yapılmaz."_s
                                 .arg(folder));
        // The folder already existed, so a failed set-up must keep the folder itself and only
        // empty it.
        return false;
    }
    if (!QDir().mkpath(folder))
        throw SetupError(u"'%1' klasörü oluşturulamadı."_s.arg(folder));
    return true;
}

// The folder was empty or absent when the set-up began, so all it holds now
// is what the set-up made.
void removeCreated(const QString &folder, bool folderCreated)
{
    QDir dir(folder);
    // A folder made by this set-up goes whole.
    if (folderCreated) {
        dir.removeRecursively();
        return;
    }
    // The folder was there before, so only its contents are removed and the folder the user gave
    // stays.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace

Installation::Installation(const QString &connectionUser, const QString &connectionPassword)
    : m_user(connectionUser), m_password(connectionPassword)
{
}

InstallationResult Installation::create(const QString &folder, const InstallationAccount &account,
                                        const QDateTime &now) const
{
    // The account is checked before the two paths part, so a server set-up gets the same checks.
    checkAccount(account);
    // A server address is sent on before prepareFolder, so the local file checks never apply to
    // it.
    if (DatabasePaths::isServerAddress(folder))
        return ServerInstallation(m_user, m_password).create(folder, account, now);
    // Taken before the try block so the catch knows whether the folder itself may be removed.
    const bool folderCreated = prepareFolder(folder);
    InstallationResult result;
    result.registryDatabase = DatabasePaths::registryDatabase(folder);
    result.templateDatabase = DatabasePaths::templateDatabase(folder);
    result.dataYol = CompanyDatabaseFile::nameFor(now);
    try {
        // The template's own folder is made inside the try block, so a failure here also rolls
        // back the main folder.
        if (!QDir().mkpath(QFileInfo(result.templateDatabase).path()))
            throw SetupError(u"'%1' klasörü oluşturulamadı."_s.arg(QFileInfo(result.templateDatabase).path()));
        // The template comes first because the company database is copied from it. The registry
        // comes last because it records the copy's DATA_YOL.
        createTemplate(result.templateDatabase);
        result.companyDatabase = CompanyDatabaseFile::createFromTemplate(folder, result.dataYol);
        createRegistry(result.registryDatabase, account, result.dataYol);
    } catch (...) {
        removeCreated(folder, folderCreated);
        throw;
    }
    return result;
}

void Installation::createTemplate(const QString &path) const
{
    try {
        DatabaseSchema::createCompanyFile({path, m_user, m_password});
    } catch (const fb::Error &error) {
        // Only fb::Error is rewrapped here; any other exception passes through as it was.
        throw SetupError(u"Boş veri tabanı oluşturulamadı (%1): %2"_s.arg(path, error.message()));
    }
}

void Installation::createRegistry(const QString &path, const InstallationAccount &account,
                                  const QString &dataYol) const
{
    try {
        InstallationRegistry::create({path, m_user, m_password}, account, dataYol);
    } catch (const fb::Error &error) {
        // The client's message is kept after the registry path, so the user sees both where and
        // why.
        throw SetupError(u"Firma ve kullanıcı veri tabanı oluşturulamadı (%1): %2"_s.arg(path, error.message()));
    }
}
