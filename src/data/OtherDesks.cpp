/*
 * Opens its own connection to the given database, reads every other non-system attachment from the
 * monitoring tables and turns each into one line "user (computer)". The program's own KULLANICI
 * and MASA context variables win over what the server recorded.
 */
#include "OtherDesks.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

using namespace Qt::StringLiterals;

namespace {

// The session's context variables live as rows of their own per
// attachment; a connection that set none still shows, with nulls.
const QString attachmentsSql =
    u"SELECT COALESCE(TRIM(USER_VAR.MON$VARIABLE_VALUE), TRIM(A.MON$USER)),"
    " TRIM(DESK_VAR.MON$VARIABLE_VALUE), TRIM(A.MON$REMOTE_ADDRESS), TRIM(A.MON$REMOTE_PROCESS)"
    " FROM MON$ATTACHMENTS A"
    " LEFT JOIN MON$CONTEXT_VARIABLES USER_VAR ON USER_VAR.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID"
    "  AND USER_VAR.MON$VARIABLE_NAME = 'KULLANICI'"
    " LEFT JOIN MON$CONTEXT_VARIABLES DESK_VAR ON DESK_VAR.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID"
    "  AND DESK_VAR.MON$VARIABLE_NAME = 'MASA'"
    " WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND COALESCE(A.MON$SYSTEM_FLAG, 0) = 0"
    " ORDER BY A.MON$ATTACHMENT_ID"_s;

// With no computer known, the line is the user alone, with no empty brackets.
QString describe(const QString &user, const QString &computer)
{
    if (computer.isEmpty())
        return user;
    return u"%1 (%2)"_s.arg(user, computer);
}

QString computerOf(const fb::Query &row)
{
    // The desk name that this program sets takes priority over anything the server saw.
    const QString desk = row.value(1).toString();
    if (!desk.isEmpty())
        return desk;
    QStringList seen;
    // Address and process are joined with a comma when present. When both are empty the result is
    // empty, and describe shows the user only.
    for (int column : {2, 3}) {
        if (!row.value(column).toString().isEmpty())
            seen << row.value(column).toString();
    }
    return seen.join(u", "_s);
}

} // namespace

QStringList OtherDesks::of(const fb::ConnectionParams &database)
{
    // A connection of its own, so the monitoring snapshot is read in a fresh transaction and not
    // in one the caller holds open.
    fb::Database connection;
    connection.setParams(database);
    connection.open();
    fb::Transaction transaction(connection);
    fb::Query query(transaction);
    query.setSql(attachmentsSql);
    query.exec();
    QStringList desks;
    while (query.next())
        desks << describe(query.value(0).toString(), computerOf(query));
    query.close();
    // Closing the query and committing end the read transaction that held the monitoring snapshot.
    transaction.commit();
    return desks;
}
