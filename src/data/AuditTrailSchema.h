#pragma once

#include "AuditedTable.h"

#include <QList>

namespace fb { class Database; }

// The trail of changes, ISLEM_GECMISI, in both kinds of database: the table,
// its generator and indexes, and one trigger per audited table generated
// from the table's columns in the catalogue, so a column added later is
// recorded as soon as the file is next opened.
//
// install() brings a file to the trail this version writes: a new file gets
// everything, an older one what it lacks; a trigger whose text differs from
// the one the columns call for is replaced, an inactive one made active
// again. A file that is up to date is left untouched, at the cost of one
// look into the catalogue per audited table. Each change is committed on
// its own. Throws fb::Error with the client's text.
class AuditTrailSchema
{
public:
    static const QList<AuditedTable> &companyTables();
    static const QList<AuditedTable> &registryTables();

    static void installCompany(fb::Database &database);
    static void installRegistry(fb::Database &database);

    // Switches the trail's triggers off or on again in a file: for bulk
    // loads of generated sample data and for measuring the trail's cost,
    // never for changes a person makes.
    static void setTriggersActive(fb::Database &database, const QList<AuditedTable> &tables, bool active);
};
