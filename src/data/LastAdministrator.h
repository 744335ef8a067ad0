#pragma once

#include <QVariant>

namespace fb {
class Transaction;
}

// Once a registry has an administrator it keeps at least one, so that
// someone can still reach the administration windows. A registry of an
// older installation, where no user is an administrator yet, is left as it
// is: every user there holds every right.
class LastAdministrator
{
public:
    // Whether the user row keyed `userId` ending up with `administrator`
    // (false for a row being deleted) would leave a registry that has an
    // administrator without one. Reads what `registry` sees, its own posted
    // changes included. Throws fb::Error.
    static bool wouldBeLost(fb::Transaction &registry, const QVariant &userId, bool administrator);
};
