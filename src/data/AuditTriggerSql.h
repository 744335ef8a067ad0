#pragma once

#include "AuditColumn.h"
#include "AuditedTable.h"

#include <QList>
#include <QString>

// The text of the trigger that writes every insert, change and delete of one
// table into ISLEM_GECMISI, in the transaction of the change itself.
//
// ESKI and YENI hold one "COLUMN=value" line per column: an insert lists the
// columns that are not null in YENI, a delete lists them in ESKI, a change
// lists only the columns whose value changed, on both sides. Dates read
// day.month.year, line breaks inside a value read "\n", long text is cut
// with "…", binary data is named by its size, a secret column is only said
// to have changed. The user and the desk come from the session context the
// program sets; a connection that set none (another tool) is recorded with
// its database user and its client host.
class AuditTriggerSql
{
public:
    AuditTriggerSql(AuditedTable table, QList<AuditColumn> columns);

    static QString triggerName(const QString &table);

    // The body from "AS" on, as the catalogue keeps it in RDB$TRIGGER_SOURCE.
    QString body() const;
    QString createStatement() const; // CREATE OR ALTER TRIGGER …, active

    // Longest text of a blob column copied into a line.
    static constexpr int BlobExcerptLength = 200;

private:
    QString valueText(const AuditColumn &column, const QString &row) const;
    int longestValue(const AuditColumn &column) const;
    QString textVariableType() const;
    QString insertingLines() const;
    QString deletingLines() const;
    QString updatingLines() const;
    bool isSecret(const AuditColumn &column) const;
    bool isUntracked(const AuditColumn &column) const;

    AuditedTable m_table;
    QList<AuditColumn> m_columns;
};
