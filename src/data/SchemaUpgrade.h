#pragma once

namespace fb { class Database; }

// Brings a company data database made by an earlier version of the program
// up to the columns this version reads and writes. Companies are copies of
// the template of the installation that created them, so an older file
// lacks the columns added since; the datasets name every column, and would
// fail on such a file.
//
// Both kinds of file gain the trail of changes (AuditTrailSchema) the same
// way.
//
// Each missing column is added in a transaction of its own that is
// committed at once, before any dataset opens. A file that already has
// them is left untouched, so running it on every opening costs one look
// into the system tables.
class SchemaUpgrade
{
public:
    // Throws fb::Error with the client's text, e.g. when the user may not
    // alter the tables of a file on a server.
    static void upgradeCompany(fb::Database &database);
    static void upgradeRegistry(fb::Database &database);
};
