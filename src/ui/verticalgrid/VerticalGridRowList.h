#pragma once

#include "ui/verticalgrid/VerticalGridRow.h"

#include <QList>
#include <QVariant>

class EditorMruList;
class QObject;
class QTreeWidget;
class QTreeWidgetItem;

// The rows of a vertical grid in display order (a parent's rows right after
// it), each with its tree item and what the grid keeps for it.
class VerticalGridRowList
{
public:
    // Item data the painting reads.
    enum Role { IndexRole = Qt::UserRole, KindRole, DepthRole };

    struct Entry
    {
        VerticalGridRow row;
        QTreeWidgetItem *item = nullptr;
        int parent = -1;
        QVariant value;                // the value of an unbound grid
        EditorMruList *mru = nullptr;  // MruCombo rows
    };

    // Replaces the rows and the tree's items; the lists of most-recently-used
    // rows are children of `owner`.
    void build(const QList<VerticalGridRow> &rows, QTreeWidget *tree, QObject *owner);

    int size() const { return int(m_entries.size()); }
    const Entry &at(int index) const { return m_entries.at(index); }
    Entry &at(int index) { return m_entries[index]; }
    int indexOf(const QString &key) const;        // -1 when no row has it
    int indexOf(const QTreeWidgetItem *item) const; // -1 for none

    bool isShown(int index) const;    // not hidden, and its parent open
    bool isEditable(int index) const; // a shown value row that is not read-only
    // The next editable row after `from` (step 1) or before it (step -1); -1 when none.
    int nextEditable(int from, int step) const;

private:
    void add(const VerticalGridRow &row, int parent, int depth, QTreeWidget *tree, QObject *owner);

    QList<Entry> m_entries;
};
