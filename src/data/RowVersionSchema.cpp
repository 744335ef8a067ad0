#include "RowVersionSchema.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

using namespace Qt::StringLiterals;

namespace {

// The body from "AS" on, as the catalogue keeps it in RDB$TRIGGER_SOURCE.
// A change that comes with its own version is stepped all the same: only
// the trigger numbers versions.
const QString triggerBody =
    u"AS\n"
    "BEGIN\n"
    "    NEW.SURUM = COALESCE(OLD.SURUM, 0) + 1;\n"
    "END"_s;

bool isUpToDate(fb::Transaction &transaction, const QString &trigger)
{
    fb::Query query(transaction);
    query.setSql(u"SELECT RDB$TRIGGER_SOURCE, COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                 "WHERE RDB$TRIGGER_NAME = :NAME"_s);
    query.setParam(u"NAME"_s, trigger);
    query.exec();
    const bool upToDate = query.next() && query.value(1).toInt() == 0
                       && query.value(0).toString().trimmed() == triggerBody;
    query.close();
    return upToDate;
}

} // namespace

QString RowVersionSchema::column()
{
    return u"SURUM"_s;
}

const QStringList &RowVersionSchema::tables()
{
    static const QStringList names = {u"SENET_BORCLU"_s, u"SENET_TUTAR"_s, u"SENET_TAHSILAT"_s, u"BORCLU"_s};
    return names;
}

QString RowVersionSchema::triggerName(const QString &table)
{
    return table + u"_SURUM"_s;
}

void RowVersionSchema::install(fb::Database &database)
{
    QStringList statements;
    {
        fb::Transaction lookup(database);
        for (const QString &table : tables()) {
            if (!isUpToDate(lookup, triggerName(table)))
                statements += u"CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE BEFORE UPDATE POSITION 10\n"_s.arg(
                                  triggerName(table), table)
                              + triggerBody;
        }
        // Ended before the schema changes, so no open transaction of ours
        // holds the old definitions.
        lookup.commit();
    }
    for (const QString &statement : std::as_const(statements))
        database.executeImmediate(statement);
}
