#pragma once

#include "Installation.h"

#include "fb/ConnectionParams.h"

// The registry "FIRMA.FDB" of a new installation: its schema, the first
// user, who administers the installation, and the first company's row.
class InstallationRegistry
{
public:
    // A database made here but not filled whole is dropped again. Throws
    // fb::Error, and SetupError for a user name the registry cannot hold.
    static void create(const fb::ConnectionParams &registry, const InstallationAccount &account,
                       const QString &dataYol);
};
