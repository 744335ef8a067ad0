/*
 * Tests for an installation by opening the folder's registry and closing it again at once.
 */
#include "ServerFolderProbe.h"

#include "ServerFolderError.h"

#include "fb/Database.h"
#include "fb/Error.h"
#include "settings/DatabasePaths.h"

bool ServerFolderProbe::holdsRegistry(const QString &folder, const QString &user, const QString &password)
{
    const QString registry = DatabasePaths::registryDatabase(folder);
    try {
        fb::Database database;
        database.setParams({registry, user, password});
        database.open();
        database.close();
        return true;
    } catch (const fb::Error &error) {
        // Only a file the server cannot open counts as absent.
        if (error.isUnopenedFile())
            return false;
        if (error.isUnreachableServer())
            throw ServerFolderError::unreachable(registry, error);
        throw;
    }
}
