#pragma once

#include "ui/editors/EditorItemDelegate.h"

// Edits a debtor card's cells: free text no longer than its column holds,
// and the notes, a text of several lines, in a memo drop-down. The notes
// cell shows the first line of its text.
class DebtorCardDelegate : public EditorItemDelegate
{
    Q_OBJECT
public:
    // `memoColumn` is the model column of the notes.
    DebtorCardDelegate(QAbstractItemView *view, int memoColumn);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    EditorWidget *newEditor(QWidget *parent, const QModelIndex &index) const override;
    QString refusalOfValue(const EditorWidget *editor, const QVariant &value) const override;

private:
    int lengthOf(const QModelIndex &index) const;

    int m_memoColumn;
};
