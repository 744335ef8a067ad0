/*
 * Builds the insert, update, delete and refresh statements for one table, with the first column as
 * the key. Each column binds to a parameter of its own name. The key's old value binds to an OLD_
 * parameter, as does the version column's in the update, so the row is found as it was read. The
 * refresh statement starts from the caller's select, or from one over the whole table, and is
 * trimmed of ORDER BY and restricted to the key.
 */
#include "ModifySql.h"

#include <QRegularExpression>

namespace fb {

namespace {

// The select without a trailing ORDER BY, which cannot stand before an added condition.
QString withoutOrderBy(const QString &select)
{
    // The tail may hold no quote or bracket, so an ORDER BY inside a subquery or a string that is
    // followed by more text is not removed.
    static const QRegularExpression orderBy(
        QStringLiteral("\\s+ORDER\\s+BY\\s+[^'\"()]*$"), QRegularExpression::CaseInsensitiveOption);
    QString result = select.trimmed();
    result.remove(orderBy);
    return result;
}

// `select` restricted further by `condition`. An existing condition with OR
// is put in brackets so that the added one restricts all of it.
QString restricted(const QString &select, const QString &condition)
{
    static const QRegularExpression where(QStringLiteral("\\bWHERE\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression orWord(QStringLiteral("\\bOR\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = where.match(select);
    if (!match.hasMatch())
        return select + QLatin1String(" WHERE ") + condition;
    // For example, "SELECT * FROM T WHERE A = 1 OR B = 2" becomes "SELECT * FROM T WHERE (A = 1 OR
    // B = 2) AND" followed by the condition.
    const QString existing = select.mid(match.capturedEnd()).trimmed();
    if (!orWord.match(existing).hasMatch())
        return select + QLatin1String(" AND ") + condition;
    return select.left(match.capturedEnd()) + QLatin1String(" (") + existing
         + QLatin1String(") AND ") + condition;
}

} // namespace

ModifySql ModifySql::forTable(const QString &table, const QStringList &columns,
                              const QString &refreshSelect, const QString &versionColumn)
{
    ModifySql sql;
    sql.versionColumn = versionColumn;
    if (columns.isEmpty())
        return sql;
    const QString &key = columns.first();

    QStringList params;
    QStringList assignments;
    for (const QString &column : columns) {
        params.append(QLatin1Char(':') + column);
        // The update does not set the key, since the key locates the row, nor the version column,
        // which it only compares with its old value.
        if (column != key && column != versionColumn)
            assignments.append(column + QLatin1String(" = :") + column);
    }
    const QString keyCondition = key + QLatin1String(" = :OLD_") + key;

    sql.insertSql = QLatin1String("INSERT INTO ") + table + QLatin1String(" (")
                  + columns.join(QLatin1String(", ")) + QLatin1String(") VALUES (")
                  + params.join(QLatin1String(", ")) + QLatin1Char(')');
    // A table that has only the key and the version column gets no update statement, and then no
    // version condition is appended either.
    if (!assignments.isEmpty())
        sql.updateSql = QLatin1String("UPDATE ") + table + QLatin1String(" SET ")
                      + assignments.join(QLatin1String(", ")) + QLatin1String(" WHERE ")
                      + keyCondition;
    // With a version column, the update matches no row once that column has changed since the row
    // was read. IS NOT DISTINCT FROM lets a NULL old value match a NULL.
    if (!sql.updateSql.isEmpty() && !versionColumn.isEmpty())
        sql.updateSql += QLatin1String(" AND ") + versionColumn + QLatin1String(" IS NOT DISTINCT FROM :OLD_")
                       + versionColumn;
    sql.deleteSql = QLatin1String("DELETE FROM ") + table + QLatin1String(" WHERE ") + keyCondition;

    const QString select = withoutOrderBy(refreshSelect.isEmpty()
                                              ? QLatin1String("SELECT * FROM ") + table
                                              : refreshSelect);
    // The key condition is qualified by the table, as in T.ID = :OLD_ID, so it stays unambiguous
    // in a refresh select that joins other tables.
    sql.refreshSql = restricted(select, table + QLatin1Char('.') + keyCondition);
    return sql;
}

} // namespace fb
