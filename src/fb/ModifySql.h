#pragma once

#include <QString>
#include <QStringList>

namespace fb {

// The insert, update, delete and refresh statements of an editable dataset.
// An empty text means the operation is not available.
struct ModifySql
{
    QString insertSql;
    QString updateSql;
    QString deleteSql;
    QString refreshSql;
    // The row version column the update is conditioned on; empty when the
    // update goes by the key alone. An update that then touches no row
    // met another desk's change (or deletion) of the row.
    QString versionColumn;

    // The pattern every editable dataset of the program follows:
    //   INSERT INTO T (c1, c2, ...) VALUES (:c1, :c2, ...)     all columns, in order
    //   UPDATE T SET c2 = :c2, ... WHERE ID = :OLD_ID          every column but ID
    //   DELETE FROM T WHERE ID = :OLD_ID
    //   <refreshSelect> with "T.ID = :OLD_ID" as its condition
    // `refreshSelect` is the select to restrict ("SELECT * FROM T" when empty);
    // a select that already has a WHERE gets the condition added with AND.
    // The first column is the key.
    //
    // With a `versionColumn` (one of `columns`, stepped by a trigger of the
    // table) the update leaves that column to the trigger and changes the
    // row only while it still has the version it was read with:
    //   UPDATE T SET ... WHERE ID = :OLD_ID AND V IS NOT DISTINCT FROM :OLD_V
    static ModifySql forTable(const QString &table, const QStringList &columns,
                              const QString &refreshSelect = {}, const QString &versionColumn = {});
};

} // namespace fb
