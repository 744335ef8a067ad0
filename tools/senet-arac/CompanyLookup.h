#pragma once

#include "fb/ConnectionParams.h"

#include <QString>

// Finds a company of an installation by its code, as the login does: the
// first registry row (in key order) whose FIRMA_KODU matches exactly.
class CompanyLookup
{
public:
    // The company's data database. Throws SetupError when the registry or the
    // company is missing, fb::Error from the client.
    static QString companyDatabase(const QString &folder, const QString &companyCode);

    // The login to the registry of the installation in `folder`. Throws
    // SetupError when a local registry file is missing.
    static fb::ConnectionParams registryLogin(const QString &folder);
};
