/*
 * Pairs any database path with the user and password that a fresh DatabaseSettings reads on each
 * call.
 */
#include "ConnectionAccount.h"

#include "settings/DatabaseSettings.h"

fb::ConnectionParams ConnectionAccount::forDatabase(const QString &path)
{
    const DatabaseSettings settings;
    return {path, settings.user(), settings.password()};
}
