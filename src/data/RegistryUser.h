#pragma once

#include "UserRights.h"

#include <QString>
#include <QVariant>

namespace fb {
class Transaction;
}

// Writes one user of the registry (table KULLANICI) with a password and the
// five rights flags, stored as the login reads them: the password hashed
// with PasswordHash, each flag "True" or "False". The one place that gives a
// user a password outside the user window: the first user of an
// installation, and the tool's way back in for a forgotten password.
class RegistryUser
{
public:
    enum class Outcome { Added, Reset };

    // Adds a user named `userName`, or, when a row has that name (matched
    // exactly, as the login matches it: the first such row by key), resets
    // that row's password and rights. Runs in `registry` without committing.
    // Throws fb::Error, and SetupError when the name is longer than
    // `longestName` or the password cannot be hashed.
    // The longest user name KULLANICI_ADI holds.
    static constexpr int longestName = 50;

    static Outcome save(fb::Transaction &registry, const QString &userName, const QString &password,
                        const UserRights &rights);

private:
    static QVariant existingId(fb::Transaction &registry, const QString &userName);
};
