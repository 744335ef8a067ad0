/*
 * Holds the entries and emits changed whenever they are replaced or reordered.
 */
#include "EditorMruList.h"

EditorMruList::EditorMruList(QStringList items, QObject *parent)
    : QObject(parent)
    , m_items(std::move(items))
{
}

void EditorMruList::setItems(const QStringList &items)
{
    m_items = items;
    emit changed();
}

void EditorMruList::use(const QString &entry)
{
    // For example, ["a","b","c"] becomes ["c","a","b"] after use("c"); an empty entry changes
    // nothing.
    if (entry.isEmpty() || m_items.value(0) == entry)
        return;
    m_items.removeAll(entry);
    m_items.prepend(entry);
    emit changed();
}
