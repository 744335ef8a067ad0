/*
 * Picks the editor for each debtor card cell. The notes column gets a memo popup and is painted as
 * its summary. Every other column gets a text editor limited to the character length that the open
 * dataset declares for its field.
 */
#include "DebtorCardDelegate.h"

#include "fb/Dataset.h"
#include "ui/DatasetTableModel.h"
#include "ui/editors/EditorMemoPopup.h"
#include "ui/editors/EditorText.h"
#include "ui/grid/DataGridSortModel.h"

#include <QAbstractItemView>

DebtorCardDelegate::DebtorCardDelegate(QAbstractItemView *view, int memoColumn)
    : EditorItemDelegate(view)
    , m_memoColumn(memoColumn)
{
}

void DebtorCardDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    EditorItemDelegate::initStyleOption(option, index);
    // Only the painted text changes; the model still returns the full notes.
    if (index.column() == m_memoColumn)
        option->text = EditorMemoPopup::summary(option->text);
}

int DebtorCardDelegate::lengthOf(const QModelIndex &index) const
{
    // The column's declared length, read from the open dataset: a longer
    // text is refused by the editor rather than by the database.
    const auto *cards = qobject_cast<const DataGridSortModel *>(index.model());
    // Outside a DataGridSortModel, and also when no field or dataset is found, the length returned
    // is 0.
    if (!cards)
        return 0;
    const DatasetTableModel *rows = cards->datasetModel();
    const int field = rows->fieldIndex(index.column());
    const fb::Dataset *dataset = rows->dataSource()->dataset();
    return field >= 0 && dataset ? dataset->fields().at(field).charLength : 0;
}

EditorWidget *DebtorCardDelegate::newEditor(QWidget *parent, const QModelIndex &index) const
{
    if (index.column() == m_memoColumn)
        return new EditorMemoPopup(0, parent);
    return new EditorText(lengthOf(index), parent);
}

QString DebtorCardDelegate::refusalOfValue(const EditorWidget *, const QVariant &) const
{
    // The refusal is empty for every value; length limits rest with the editors built in
    // newEditor.
    return {};
}
