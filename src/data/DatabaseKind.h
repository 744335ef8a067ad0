#pragma once

#include "fb/ConnectionParams.h"

#include <QString>

// What a database file holds, told by its tables: a company's notes, the
// registry of companies and users, or neither. A restore never puts one
// kind in the place of the other.
class DatabaseKind
{
public:
    enum Kind { Company, Registry, Unknown };

    static Kind of(const fb::ConnectionParams &database); // throws fb::Error
    // "şirket veri tabanı", ... as a message names it.
    static QString describe(Kind kind);
};
