#pragma once

#include "UserRights.h"

// The rights of the user working in this run of the program, granted once
// when the login is accepted. Until then, and in programs without a login
// (the command-line tool), every right holds. Every window that offers a
// command asks here, so that one grant reaches them all.
class SessionRights
{
public:
    static const UserRights &current();
    static bool allows(UserRights::Right right);
    // Whether the user may add or change: saving or dropping what such a
    // command started, and filling a debtor from a card.
    static bool allowsAddOrChange();
    static void grant(const UserRights &rights);

private:
    static UserRights &held();
};
