/*
 * Sets up an installation on a server in a fixed order: refuse a folder that already holds a
 * registry, create the template, make the first company, then write the registry. Each file
 * created is held by a ScratchDatabase, so an exception at any later step drops it.
 */
#include "ServerInstallation.h"

#include "CompanyDatabaseFile.h"
#include "DatabaseSchema.h"
#include "InstallationRegistry.h"
#include "ScratchDatabase.h"
#include "ServerFolderError.h"
#include "ServerFolderProbe.h"

#include "fb/Error.h"
#include "settings/DatabasePaths.h"

#include <optional>

using namespace Qt::StringLiterals;

ServerInstallation::ServerInstallation(const QString &connectionUser, const QString &connectionPassword)
    : m_user(connectionUser)
    , m_password(connectionPassword)
{
}

InstallationResult ServerInstallation::create(const QString &folder, const InstallationAccount &account,
                                              const QDateTime &now) const
{
    refuseExistingInstallation(folder);
    InstallationResult result;
    result.registryDatabase = DatabasePaths::registryDatabase(folder);
    result.templateDatabase = DatabasePaths::templateDatabase(folder);
    // Declared first, dropped last: the company is restored from the template.
    std::optional<ScratchDatabase> madeTemplate;
    std::optional<ScratchDatabase> madeCompany;
    try {
        DatabaseSchema::createCompanyFile(login(result.templateDatabase));
    } catch (const fb::Error &error) {
        throw ServerFolderError::uncreated(result.templateDatabase, error);
    }
    // The guard is set only once creation has succeeded, so a failed createCompanyFile leaves
    // nothing here to drop.
    madeTemplate.emplace(login(result.templateDatabase));
    const CompanyDatabaseFile::Created company =
        CompanyDatabaseFile::createAtFreeName(folder, now, m_user, m_password);
    madeCompany.emplace(login(company.path));
    result.companyDatabase = company.path;
    result.dataYol = company.dataYol;
    try {
        InstallationRegistry::create(login(result.registryDatabase), account, result.dataYol);
    } catch (const fb::Error &error) {
        // A registry that cannot be written is reported as a file the server could not create,
        // with its path.
        throw ServerFolderError::uncreated(result.registryDatabase, error);
    }
    // keep() is the commit point: it is reached only once the registry exists, and from then on
    // the destructors leave both files in place.
    madeCompany->keep();
    madeTemplate->keep();
    return result;
}

void ServerInstallation::refuseExistingInstallation(const QString &folder) const
{
    bool installed = false;
    try {
        installed = ServerFolderProbe::holdsRegistry(folder, m_user, m_password);
    } catch (const fb::Error &error) {
        // The SetupError that the probe throws for an unreachable server passes through unchanged;
        // only other client errors are wrapped here with the registry path.
        throw SetupError(u"Sunucudaki firma ve kullanıcı veri tabanı denetlenemedi (%1): %2"_s.arg(
            DatabasePaths::registryDatabase(folder), error.message()));
    }
    if (installed)
        throw SetupError(u"'%1' klasöründe zaten bir kurulum var (FIRMA.FDB); var olan dosyaların üzerine "
                         "kurulum yapılmaz."_s.arg(folder));
}
