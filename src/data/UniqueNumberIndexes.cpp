/*
 * Keeps a fixed list of unique computed indexes and adds to a database the ones it lacks.
 * install() checks every index in one lookup transaction. It collects each index that is neither
 * present nor blocked by a repeated number, commits, and only then creates the collected indexes
 * one statement at a time.
 */
#include "UniqueNumberIndexes.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

using namespace Qt::StringLiterals;

const QList<UniqueNumberIndexes::Index> &UniqueNumberIndexes::all()
{
    static const QList<Index> indexes = {
        {u"UX_SENET_TUTAR_TAKIP_NO"_s, u"SENET_TUTAR"_s, u"TAKIP_NO"_s},
        {u"UX_SENET_TAHSILAT_NO"_s, u"SENET_TAHSILAT"_s, u"TAHSILAT_NO"_s},
    };
    return indexes;
}

QString UniqueNumberIndexes::createSql(const Index &index)
{
    // NULLIF turns empty text into null, and a unique index accepts any number of nulls, so only
    // real numbers must differ. The second entry yields CREATE UNIQUE INDEX UX_SENET_TAHSILAT_NO
    // ON SENET_TAHSILAT COMPUTED BY (NULLIF(TAHSILAT_NO, '')).
    return u"CREATE UNIQUE INDEX %1 ON %2 COMPUTED BY (NULLIF(%3, ''))"_s.arg(index.name, index.table,
                                                                              index.column);
}

void UniqueNumberIndexes::install(fb::Database &database)
{
    QList<Index> missing;
    {
        fb::Transaction lookup(database);
        for (const Index &index : all()) {
            if (!exists(lookup, index) && !holdsDuplicates(lookup, index))
                missing += index;
        }
        // Ended before the index is made, so no open transaction of ours
        // holds the table.
        lookup.commit();
    }
    // Each statement runs and commits in its own transaction, so an index already created stays
    // even if a later one fails and throws.
    for (const Index &index : missing)
        database.executeImmediate(createSql(index));
}

bool UniqueNumberIndexes::exists(fb::Transaction &transaction, const Index &index)
{
    // The match is by name only, so an index with this name but another definition counts as
    // present.
    return fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = :INDEX_NAME"_s,
                             {{u"INDEX_NAME"_s, index.name}})
               .toInt()
           > 0;
}

bool UniqueNumberIndexes::holdsDuplicates(fb::Transaction &transaction, const Index &index)
{
    // Table and column come from all(), never from outside.
    const QString sql = u"SELECT FIRST 1 1 FROM %1 WHERE NULLIF(%2, '') IS NOT NULL "
                        "GROUP BY %2 HAVING COUNT(*) > 1"_s.arg(index.table, index.column);
    // FIRST 1 yields a single row as soon as any non-empty number occurs twice; a null result
    // means no such group exists.
    return !fb::Query::scalar(transaction, sql).isNull();
}
