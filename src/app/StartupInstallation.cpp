/*
 * Decides whether a first start needs a new installation and where it goes. isNeeded checks the
 * configured folder, either on disk or by asking the server. folder() proposes "<program
 * folder>/Veri" when none is configured. create() stores that proposal before building the
 * databases.
 */
#include "StartupInstallation.h"

#include "data/ServerFolderProbe.h"
#include "fb/Error.h"
#include "settings/DatabasePaths.h"
#include "settings/DatabaseSettings.h"
#include "settings/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

StartupInstallation::StartupInstallation(const DatabaseSettings &settings)
    : m_settings(settings), m_configuredFolder(settings.databaseFolder())
{
}

bool StartupInstallation::isNeeded() const
{
    if (m_configuredFolder.isEmpty())
        return true;
    // A server address cannot be tested with a file check, so the server is asked whether the
    // folder holds the registry.
    if (DatabasePaths::isServerAddress(m_configuredFolder)) {
        try {
            return !ServerFolderProbe::holdsRegistry(m_configuredFolder, m_settings.user(), m_settings.password());
        } catch (const fb::Error &) {
            // Not a missing file: the registry's own opening tells the reason.
            return false;
        }
    }
    // In a local folder, an installation is needed exactly when the registry file is missing
    // there.
    return !QFileInfo::exists(DatabasePaths::registryDatabase(m_configuredFolder));
}

QString StartupInstallation::folder() const
{
    if (!m_configuredFolder.isEmpty())
        return m_configuredFolder;
    return QDir::toNativeSeparators(QDir(ProgramFolder::path()).filePath(u"Veri"_s));
}

InstallationResult StartupInstallation::create(const InstallationAccount &account) const
{
    const QString target = folder();
    // Only a proposed folder is written, since a configured one is already in the settings.
    if (m_configuredFolder.isEmpty())
        m_settings.setDatabaseFolder(target);
    return Installation(m_settings.user(), m_settings.password()).create(target, account);
}
