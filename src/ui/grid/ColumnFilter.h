#pragma once

#include "fb/Dataset.h"

#include <QMap>
#include <QString>

// The entries of a list's filter row, one per dataset column, joined with
// AND into one predicate for Dataset::setFilter (or for a view's own rows).
// Text columns match through FilterPattern on the stored text without
// copying it. A date or number column compares the value an entry without
// wildcards spells ("05.03.2024", "1.250,00") with the stored value, so an
// entry that is no date or number admits no row there; an entry with
// wildcards is matched against the column's plain text (dates dd.MM.yyyy).
class ColumnFilter
{
public:
    explicit ColumnFilter(Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

    void setEntry(int column, const QString &entry); // an empty entry removes the condition
    QString entry(int column) const { return m_entries.value(column); }
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // A predicate over rows with these fields; every entry must hold. Entries
    // on columns beyond `fields` admit no row.
    fb::Dataset::RowFilter predicate(const QList<fb::Field> &fields) const;

private:
    Qt::CaseSensitivity m_sensitivity;
    QMap<int, QString> m_entries;
};
