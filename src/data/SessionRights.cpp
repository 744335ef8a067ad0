/*
 * Keeps a single UserRights for the process, which grant() overwrites and every query reads.
 */
#include "SessionRights.h"

const UserRights &SessionRights::current()
{
    return held();
}

bool SessionRights::allows(UserRights::Right right)
{
    return held().has(right);
}

bool SessionRights::allowsAddOrChange()
{
    return allows(UserRights::Right::Ekle) || allows(UserRights::Right::Degistir);
}

void SessionRights::grant(const UserRights &rights)
{
    held() = rights;
}

UserRights &SessionRights::held()
{
    // It is built on first use with every right.
    static UserRights rights = UserRights::all();
    return rights;
}
