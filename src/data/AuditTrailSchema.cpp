/*
 * Creates the trail's sequence, table and indexes and one trigger per audited table, or brings
 * them up to date, and holds the two lists of audited tables. installTrail() reads the catalogue
 * in one transaction and collects only the statements that are missing, then commits it and runs
 * each statement by itself. The sequence and the table are collected before the indexes, and the
 * triggers come last, so each object exists before anything that uses it. Each trigger's text is
 * built by AuditTriggerSql from the table's stored columns. It is compared with the stored source
 * to decide whether the trigger is rewritten.
 */
#include "AuditTrailSchema.h"

#include "AuditTriggerSql.h"
#include "RowVersionSchema.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

using namespace Qt::StringLiterals;

namespace {

const QString trailTable = u"ISLEM_GECMISI"_s;
const QString trailGenerator = u"GEN_ISLEM_GECMISI_ID"_s;

// KAYIT_ID and SENET_BORCLU_ID are read as one record's and one debtor's
// history, TARIH as a period shown newest first.
const QString trailTableDefinition =
    u"CREATE TABLE ISLEM_GECMISI ("
    "ID BIGINT NOT NULL, "
    "TARIH TIMESTAMP NOT NULL, "
    "KULLANICI VARCHAR(63), "
    "MASA VARCHAR(255), "
    "TABLO VARCHAR(31) NOT NULL, "
    "KAYIT_ID INTEGER, "
    "SENET_BORCLU_ID INTEGER, "
    "ISLEM VARCHAR(8) NOT NULL, "
    "ESKI BLOB SUB_TYPE TEXT, "
    "YENI BLOB SUB_TYPE TEXT, "
    "CONSTRAINT PK_ISLEM_GECMISI PRIMARY KEY (ID))"_s;

struct TrailIndex
{
    QString name;
    QString definition;
};

const QList<TrailIndex> trailIndexes = {
    {u"IX_ISLEM_GECMISI_TARIH"_s, u"CREATE DESCENDING INDEX IX_ISLEM_GECMISI_TARIH ON ISLEM_GECMISI (TARIH)"_s},
    {u"IX_ISLEM_GECMISI_KAYIT"_s, u"CREATE INDEX IX_ISLEM_GECMISI_KAYIT ON ISLEM_GECMISI (TABLO, KAYIT_ID)"_s},
    {u"IX_ISLEM_GECMISI_BORCLU"_s, u"CREATE INDEX IX_ISLEM_GECMISI_BORCLU ON ISLEM_GECMISI (SENET_BORCLU_ID)"_s},
};

// Runs a COUNT(*) query with `name` bound to :NAME; any count above zero means the object exists.
bool exists(fb::Transaction &transaction, const QString &sql, const QString &name)
{
    return fb::Query::scalar(transaction, sql, {{u"NAME"_s, name}}).toInt() > 0;
}

// Maps a catalogue field type code and its subtype to the way the trigger writes the value. A blob
// of subtype 1 is text and any other blob is binary. Any code not listed is written as text.
AuditColumn::Kind columnKind(int type, int subType)
{
    switch (type) {
    case 7: case 8: case 16: case 26: // SMALLINT, INTEGER, BIGINT, INT128, also as NUMERIC
    case 10: case 11: case 27:        // FLOAT, D_FLOAT, DOUBLE PRECISION
        return AuditColumn::Kind::Number;
    case 12:
        return AuditColumn::Kind::Date;
    case 13: case 28:
        return AuditColumn::Kind::Time;
    case 35: case 29:
        return AuditColumn::Kind::Timestamp;
    case 23:
        return AuditColumn::Kind::Boolean;
    case 261:
        return subType == 1 ? AuditColumn::Kind::TextBlob : AuditColumn::Kind::BinaryBlob;
    default: // CHAR, VARCHAR and whatever reads as text
        return AuditColumn::Kind::Text;
    }
}

// The stored columns of `table` in their order; computed columns hold
// nothing of their own, and the row version steps with every change
// without telling anything of it.
QList<AuditColumn> readColumns(fb::Transaction &transaction, const QString &table)
{
    fb::Query query(transaction);
    // Columns come ordered by position, so the generated body stays the same from run to run as
    // long as the columns do. The character length is preferred to the byte length where the
    // catalogue has one.
    query.setSql(u"SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
                 "COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH, 0) "
                 "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                 "WHERE RF.RDB$RELATION_NAME = :TABLE_NAME AND F.RDB$COMPUTED_BLR IS NULL "
                 "ORDER BY RF.RDB$FIELD_POSITION"_s);
    query.setParam(u"TABLE_NAME"_s, table);
    query.exec();
    QList<AuditColumn> columns;
    while (query.next()) {
        AuditColumn column;
        column.name = query.value(0).toString();
        // Leaving the row version out means a change that only steps it produces empty texts, so
        // no trail row is written.
        if (column.name == RowVersionSchema::column())
            continue;
        column.kind = columnKind(query.value(1).toInt(), query.value(2).toInt());
        column.characterLength = query.value(3).toInt();
        columns += column;
    }
    return columns;
}

struct StoredTrigger
{
    bool present = false;
    bool active = false;
    QString source;
};

// A trigger that is not found comes back with present false. A null RDB$TRIGGER_INACTIVE counts as
// active.
StoredTrigger storedTrigger(fb::Transaction &transaction, const QString &name)
{
    fb::Query query(transaction);
    query.setSql(u"SELECT RDB$TRIGGER_SOURCE, COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                 "WHERE RDB$TRIGGER_NAME = :NAME"_s);
    query.setParam(u"NAME"_s, name);
    query.exec();
    StoredTrigger stored;
    if (query.next()) {
        stored.present = true;
        stored.source = query.value(0).toString();
        stored.active = query.value(1).toInt() == 0;
    }
    query.close();
    return stored;
}

void installTrail(fb::Database &database, const QList<AuditedTable> &tables)
{
    QStringList statements;
    {
        fb::Transaction lookup(database);
        // The object checks share one lookup transaction, so they all read one view of the
        // catalogue.
        if (!exists(lookup, u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :NAME"_s, trailGenerator))
            statements += u"CREATE SEQUENCE "_s + trailGenerator;
        if (!exists(lookup, u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NAME"_s, trailTable))
            statements += trailTableDefinition;
        for (const TrailIndex &index : trailIndexes) {
            if (!exists(lookup, u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = :NAME"_s, index.name))
                statements += index.definition;
        }
        for (const AuditedTable &table : tables) {
            const AuditTriggerSql trigger(table, readColumns(lookup, table.name));
            const StoredTrigger stored = storedTrigger(lookup, AuditTriggerSql::triggerName(table.name));
            // The trigger is rewritten when it is missing, inactive or different from the
            // generated body, ignoring white space at either end. CREATE OR ALTER … ACTIVE makes
            // it active again. A column added to an audited table changes the body and so forces a
            // rewrite.
            if (!stored.present || !stored.active || stored.source.trimmed() != trigger.body().trimmed())
                statements += trigger.createStatement();
        }
        // Ended before the schema changes, so no open transaction of ours
        // holds the old definitions.
        lookup.commit();
    }
    // When one statement throws, the ones before it stay done and the ones after it are not run.
    for (const QString &statement : std::as_const(statements))
        database.executeImmediate(statement);
}

} // namespace

const QList<AuditedTable> &AuditTrailSchema::companyTables()
{
    // Fields follow AuditedTable's order: name, caption, debtor column, secret columns, untracked
    // columns, numbering columns. SENET_BORCLU gives its own ID as the debtor, while BORCLU,
    // SENET_AYAR and TANIMLAR name no debtor. The list is built on the first call and shared after
    // that.
    static const QList<AuditedTable> tables = {
        {u"SENET_BORCLU"_s, u"Borçlu"_s, u"ID"_s, {}, {}},
        // The print selection is set and cleared with every printing and at
        // every exit: a working mark, not a change of the note.
        {u"SENET_TUTAR"_s, u"Senet"_s, u"SENET_BORCLU_ID"_s, {}, {u"YAZDIR"_s}},
        {u"SENET_TAHSILAT"_s, u"Tahsilat"_s, u"SENET_BORCLU_ID"_s, {}, {}},
        {u"BORCLU"_s, u"Borçlu Kartı"_s, {}, {}, {}},
        {u"SENET_AYAR"_s, u"Senet Ayarları"_s, {}, {}, {}},
        {u"TANIMLAR"_s, u"Genel Tanımlar"_s, {}, {}, {}, {u"TAKIP_NO"_s, u"TAHSILAT_NO"_s}},
    };
    return tables;
}

const QList<AuditedTable> &AuditTrailSchema::registryTables()
{
    // KULLANICI's SIFRE is written only as the fixed line given here, never with its value.
    static const QList<AuditedTable> tables = {
        {u"KULLANICI"_s, u"Kullanıcı"_s, {}, {{u"SIFRE"_s, u"ŞİFRE değişti"_s}}, {}},
        {u"FIRMA_TANIM"_s, u"Firma"_s, {}, {}, {}},
    };
    return tables;
}

void AuditTrailSchema::installCompany(fb::Database &database)
{
    installTrail(database, companyTables());
}

void AuditTrailSchema::installRegistry(fb::Database &database)
{
    installTrail(database, registryTables());
}

// Runs one ALTER TRIGGER per table, each on its own, using the same triggerName() that the install
// uses.
void AuditTrailSchema::setTriggersActive(fb::Database &database, const QList<AuditedTable> &tables, bool active)
{
    for (const AuditedTable &table : tables) {
        database.executeImmediate(u"ALTER TRIGGER %1 %2"_s.arg(AuditTriggerSql::triggerName(table.name),
                                                               active ? u"ACTIVE"_s : u"INACTIVE"_s));
    }
}
