#pragma once

#include "data/Installation.h"

#include <QString>

class DatabaseSettings;

// The first start on a machine: "Db_Ayar.ini" names no database folder, or a
// folder, on this computer or on a server, that holds no registry yet. The
// login then offers to set up a new installation there.
class StartupInstallation
{
public:
    explicit StartupInstallation(const DatabaseSettings &settings);

    // No folder configured, or one without "FIRMA.FDB": a server is asked
    // for its file. Throws SetupError when no server answers at the address.
    bool isNeeded() const;

    // The configured folder, or "<program folder>/Veri" when none is set.
    QString folder() const;

    // Sets up the installation in folder() with the connection account of the
    // settings. A proposed folder is stored in "Db_Ayar.ini" first, so that a
    // settings folder that cannot be written stops the set-up before any
    // database exists. Throws IniWriteError or SetupError.
    InstallationResult create(const InstallationAccount &account) const;

private:
    const DatabaseSettings &m_settings;
    QString m_configuredFolder;
};
