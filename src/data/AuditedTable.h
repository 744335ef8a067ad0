#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A table whose inserts, changes and deletes the trail records, and how.
struct AuditedTable
{
    QString name;
    QString caption; // how the trail window names the table
    // The column that names the debtor (SENET_BORCLU.ID) a row belongs to,
    // so a debtor's whole history is found through one indexed column;
    // empty for tables that belong to no debtor.
    QString debtorColumn;
    // Recorded only as the fact that they were set or changed, never with a
    // value: the column and the line written in its place.
    QHash<QString, QString> secretColumns;
    // A change of these alone is no change worth a line in the trail.
    QStringList untrackedColumns;
    // Stepped by the numbering with every note and collection it issues
    // (each issued row records its own number): recorded only when changed
    // by anything else, such as a counter typed in by hand.
    QStringList numberingColumns = {};

    // The transaction variable through which the numbering marks its own steps.
    static inline const QString numberingMark = QStringLiteral("NUMARALAMA");
};
