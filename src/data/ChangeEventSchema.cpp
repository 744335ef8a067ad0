/*
 * Keeps each watched company table's change-event trigger in step with the text built here.
 * installCompany checks every trigger in one lookup transaction and collects a CREATE OR ALTER
 * statement for each table whose trigger is missing, inactive or different. It commits that lookup
 * and only then runs the collected statements one by one through executeImmediate. Names and
 * bodies all derive from the table name, so the check and the created trigger use the same text.
 */
#include "ChangeEventSchema.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

using namespace Qt::StringLiterals;

namespace {

// After the trail of changes (position 100): the event tells of a row whose
// trail is already written.
const QString triggerHeader = u"CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE AFTER INSERT OR UPDATE OR DELETE "
                              "POSITION 200\n"_s;

// True only when the catalogue holds an active trigger of that name whose source equals
// triggerBody(table), with both sides trimmed. A null inactive flag counts as 0, and a missing row
// makes next() false.
bool isUpToDate(fb::Transaction &transaction, const QString &table)
{
    fb::Query query(transaction);
    query.setSql(u"SELECT RDB$TRIGGER_SOURCE, COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                 "WHERE RDB$TRIGGER_NAME = :NAME"_s);
    query.setParam(u"NAME"_s, ChangeEventSchema::triggerName(table));
    query.exec();
    const bool upToDate = query.next() && query.value(1).toInt() == 0
                          && query.value(0).toString().trimmed() == ChangeEventSchema::triggerBody(table).trimmed();
    query.close();
    return upToDate;
}

} // namespace

const QStringList &ChangeEventSchema::watchedTables()
{
    static const QStringList tables = {u"SENET_BORCLU"_s, u"SENET_TUTAR"_s, u"SENET_TAHSILAT"_s, u"BORCLU"_s};
    return tables;
}

QString ChangeEventSchema::eventName(const QString &table)
{
    return table + u"_DEGISTI"_s;
}

QString ChangeEventSchema::ownEventName(const QString &table, qint64 connectionId)
{
    return eventName(table) + u"_"_s + QString::number(connectionId);
}

QString ChangeEventSchema::triggerName(const QString &table)
{
    return table + u"_OLAY"_s;
}

QString ChangeEventSchema::triggerBody(const QString &table)
{
    const QString event = eventName(table);
    // For SENET_TUTAR the body posts SENET_TUTAR_DEGISTI, then SENET_TUTAR_DEGISTI_ followed by
    // the writing connection's number, the name ownEventName builds.
    return u"AS\n"
           "BEGIN\n"
           "  POST_EVENT '%1';\n"
           "  POST_EVENT '%1_' || CURRENT_CONNECTION;\n"
           "END"_s.arg(event);
}

void ChangeEventSchema::installCompany(fb::Database &database)
{
    QStringList statements;
    {
        fb::Transaction lookup(database);
        for (const QString &table : watchedTables()) {
            if (!isUpToDate(lookup, table))
                statements += triggerHeader.arg(triggerName(table), table) + triggerBody(table);
        }
        // Ended before the triggers change, so no open transaction of ours
        // holds the old definitions.
        lookup.commit();
    }
    // Each table's statement runs on its own, so tables found up to date are never touched.
    for (const QString &statement : std::as_const(statements))
        database.executeImmediate(statement);
}
