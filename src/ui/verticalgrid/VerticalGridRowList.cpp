/*
 * Flattens the nested row descriptions into one list in pre-order, pairing each entry with its
 * tree item and the index of its parent entry. Each entry also holds a slot for an unbound value
 * and, for MruCombo rows, a most-recently-used list. Every item stores its own entry index, so
 * view items map straight back to entries. Visibility checks walk up the parent indices, and
 * keyboard navigation scans the flat list in either direction.
 */
#include "VerticalGridRowList.h"

#include "ui/editors/EditorMruList.h"

#include <QTreeWidget>

void VerticalGridRowList::build(const QList<VerticalGridRow> &rows, QTreeWidget *tree, QObject *owner)
{
    // The MRU lists belong to `owner`, so they are deleted here by hand; otherwise every rebuild
    // would leave them alive until the owner dies.
    for (const Entry &entry : std::as_const(m_entries))
        delete entry.mru;
    m_entries.clear();
    tree->clear();
    for (const VerticalGridRow &row : rows)
        add(row, -1, 0, tree, owner);
}

void VerticalGridRowList::add(const VerticalGridRow &row, int parent, int depth, QTreeWidget *tree, QObject *owner)
{
    auto *item = parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(m_entries.at(parent).item);
    // Read before the append, this equals the new entry's position, which the item stores under
    // IndexRole.
    const int index = size();
    Entry entry{row, item, parent, {}, nullptr};
    // The stored copy drops its children, because each child gets an entry of its own right after
    // this one.
    entry.row.children.clear(); // they get entries of their own
    if (row.kind == VerticalGridRow::Kind::Editor && row.editor == EditorKind::MruCombo)
        entry.mru = new EditorMruList(row.items, owner);
    // The entry is appended before its children are added, so a parent's index is always smaller
    // than its children's, and m_entries.at(parent) already exists when a child is added.
    m_entries.append(entry);

    item->setText(0, row.caption);
    item->setData(0, IndexRole, index);
    item->setData(0, KindRole, int(row.kind));
    item->setData(0, DepthRole, depth);
    if (row.captionColor.isValid())
        item->setForeground(0, row.captionColor);
    // A narrow caption column cuts long captions; the tip gives them whole.
    item->setToolTip(0, row.toolTip.isEmpty() ? row.caption : row.toolTip);
    item->setToolTip(1, row.toolTip);
    // Categories and read-only rows are left disabled: the view's keyboard
    // and mouse then pass over them.
    const bool focusable = row.kind == VerticalGridRow::Kind::Parent
                           || (row.kind == VerticalGridRow::Kind::Editor && !row.readOnly);
    // Parents can be selected so they can be opened and closed, but isEditable still refuses them;
    // read-only rows and categories get no flags.
    item->setFlags(focusable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
    // Categories and parents have no value cell, so their caption spans the whole width.
    item->setFirstColumnSpanned(row.kind != VerticalGridRow::Kind::Editor);
    item->setHidden(row.hidden);
    if (row.editor == EditorKind::Integer || row.editor == EditorKind::Amount)
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);

    for (const VerticalGridRow &child : row.children)
        add(child, index, depth + 1, tree, owner);
    if (row.kind == VerticalGridRow::Kind::Parent)
        item->setExpanded(!row.collapsed);
}

int VerticalGridRowList::indexOf(const QString &key) const
{
    // An empty key returns -1, so it never matches a category or parent, whose keys are empty.
    if (key.isEmpty())
        return -1;
    for (int i = 0; i < size(); ++i) {
        // Keys match case-insensitively; when two rows share a key, the first in display order
        // wins.
        if (m_entries.at(i).row.key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int VerticalGridRowList::indexOf(const QTreeWidgetItem *item) const
{
    return item ? item->data(0, IndexRole).toInt() : -1;
}

bool VerticalGridRowList::isShown(int index) const
{
    // Walks up from the row through its parents; the row's own expansion is ignored, but any
    // hidden ancestor or closed parent makes the row unshown.
    for (int i = index; i >= 0; i = m_entries.at(i).parent) {
        const Entry &entry = m_entries.at(i);
        if (entry.row.hidden || (i != index && !entry.item->isExpanded()))
            return false;
    }
    return true;
}

bool VerticalGridRowList::isEditable(int index) const
{
    const VerticalGridRow &row = m_entries.at(index).row;
    return row.kind == VerticalGridRow::Kind::Editor && !row.readOnly && isShown(index);
}

int VerticalGridRowList::nextEditable(int from, int step) const
{
    // Starting from -1 with step 1 begins at row 0 and returns the first editable row; the search
    // ends at either end of the list without wrapping.
    for (int i = from + step; i >= 0 && i < size(); i += step) {
        if (isEditable(i))
            return i;
    }
    return -1;
}
