/*
 * Counts the rows of every user table through its own connection and transaction. It first lists
 * the tables in the catalogue, skipping system relations and views, then runs one COUNT(*) per
 * table. differences() compares two such maps and describes each mismatch in one line.
 */
#include "TableRowCounts.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

using namespace Qt::StringLiterals;

QMap<QString, qint64> TableRowCounts::read(const fb::ConnectionParams &database)
{
    fb::Database connection;
    connection.setParams(database);
    connection.open();
    fb::Transaction transaction(connection);
    fb::Query names(transaction);
    // TRIM removes the padding of the fixed-width catalogue name, so the map keys are plain table
    // names.
    names.setSql(u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS"
                 " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"_s);
    names.exec();
    QStringList tables;
    while (names.next())
        tables << names.value(0).toString();
    // All names are collected and the cursor closed before the counting queries reuse the same
    // transaction.
    names.close();

    QMap<QString, qint64> counts;
    for (const QString &table : std::as_const(tables)) {
        // The name comes from the database's own catalogue, quoted as an identifier.
        QString quoted = table;
        // Doubling an embedded quote keeps the name inside the quoted identifier: a table A"B
        // becomes "A""B".
        quoted.replace(u"\""_s, u"\"\""_s);
        counts.insert(table, fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM \"%1\""_s.arg(quoted)).toLongLong());
    }
    transaction.commit();
    return counts;
}

// Lines follow map key order, original tables first. For example, original {A:3} against copy
// {A:5, B:0} gives "A: 3 satır yerine 5" and then "B: fazladan tablo".
QStringList TableRowCounts::differences(const QMap<QString, qint64> &original, const QMap<QString, qint64> &copy)
{
    QStringList lines;
    for (auto it = original.cbegin(); it != original.cend(); ++it) {
        if (!copy.contains(it.key()))
            lines << u"%1: tablo yok"_s.arg(it.key());
        else if (copy.value(it.key()) != it.value())
            lines << u"%1: %2 satır yerine %3"_s.arg(it.key()).arg(it.value()).arg(copy.value(it.key()));
    }
    for (auto it = copy.cbegin(); it != copy.cend(); ++it) {
        if (!original.contains(it.key()))
            lines << u"%1: fazladan tablo"_s.arg(it.key());
    }
    return lines;
}
