#include "SchemaUpgrade.h"

#include "AuditTrailSchema.h"
#include "ChangeEventSchema.h"
#include "RowVersionSchema.h"
#include "UniqueNumberIndexes.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QList>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

struct AddedColumn
{
    QString table;
    QString column;
    QString definition;
};

// Columns added after the first company files were made, oldest first. The
// template's own definition (schema/data.sql) ends with the same columns in
// the same order, so "SELECT *" lists them alike on old and new files.
const QList<AddedColumn> &addedColumns()
{
    static const QList<AddedColumn> columns = {
        {u"SENET_AYAR"_s, u"SENET_SEKLI"_s, u"VARCHAR(10)"_s},
        {u"SENET_BORCLU"_s, u"SURUM"_s, u"INTEGER"_s},
        {u"SENET_TUTAR"_s, u"SURUM"_s, u"INTEGER"_s},
        {u"SENET_TAHSILAT"_s, u"SURUM"_s, u"INTEGER"_s},
        {u"BORCLU"_s, u"SURUM"_s, u"INTEGER"_s},
    };
    return columns;
}

struct AddedIndex
{
    QString name;
    QString definition;
};

// Indexes added after the first company files were made; schema/data.sql
// makes them alike in new files.
const QList<AddedIndex> &addedIndexes()
{
    static const QList<AddedIndex> indexes = {
        {u"IX_SENET_BORCLU_AD"_s, u"ON SENET_BORCLU COMPUTED BY (BORCLU COLLATE PXW_TURK)"_s},
    };
    return indexes;
}

bool hasIndex(fb::Transaction &transaction, const AddedIndex &added)
{
    const QVariant found = fb::Query::scalar(
        transaction, u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = :INDEX_NAME"_s,
        {{u"INDEX_NAME"_s, added.name}});
    return found.toInt() > 0;
}

bool hasColumn(fb::Transaction &transaction, const AddedColumn &added)
{
    const QVariant found = fb::Query::scalar(
        transaction,
        u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
        "WHERE RDB$RELATION_NAME = :TABLE_NAME AND RDB$FIELD_NAME = :COLUMN_NAME"_s,
        {{u"TABLE_NAME"_s, added.table}, {u"COLUMN_NAME"_s, added.column}});
    return found.toInt() > 0;
}

} // namespace

void SchemaUpgrade::upgradeCompany(fb::Database &database)
{
    QList<AddedColumn> missing;
    QList<AddedIndex> missingIndexes;
    {
        fb::Transaction lookup(database);
        for (const AddedColumn &added : addedColumns()) {
            if (!hasColumn(lookup, added))
                missing += added;
        }
        for (const AddedIndex &added : addedIndexes()) {
            if (!hasIndex(lookup, added))
                missingIndexes += added;
        }
        // Ended before the tables change, so no open transaction of ours
        // holds the old table format.
        lookup.commit();
    }
    for (const AddedColumn &added : missing)
        database.executeImmediate(u"ALTER TABLE %1 ADD %2 %3"_s.arg(added.table, added.column, added.definition));
    for (const AddedIndex &added : missingIndexes)
        database.executeImmediate(u"CREATE INDEX %1 %2"_s.arg(added.name, added.definition));
    UniqueNumberIndexes::install(database);
    RowVersionSchema::install(database);
    // After the columns: the triggers are written from the columns the
    // tables now have.
    AuditTrailSchema::installCompany(database);
    ChangeEventSchema::installCompany(database);
}

void SchemaUpgrade::upgradeRegistry(fb::Database &database)
{
    AuditTrailSchema::installRegistry(database);
}
