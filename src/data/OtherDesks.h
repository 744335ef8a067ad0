#pragma once

#include "fb/ConnectionParams.h"

#include <QStringList>

// The other connections to a database as a person knows them: "ALİ (MASA-3)",
// the user and computer a desk of this program names on connecting
// (AuditSession). A connection that named none (isql, another tool) shows its
// database user with the address and program the server saw.
class OtherDesks
{
public:
    // One line each, oldest connection first. Throws fb::Error.
    static QStringList of(const fb::ConnectionParams &database);
};
