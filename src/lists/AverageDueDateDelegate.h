#pragma once

#include "ui/editors/EditorItemDelegate.h"

// Edits the calculator's cells with the program's editors: a typed date with
// a drop-down calendar, an amount typed the Turkish way and free text of the
// column's length. A value the editor refuses (a day that does not exist,
// letters in an amount, an amount larger than the program stores) is
// explained and the editor stays open with what was typed; the cell keeps
// its earlier value. Computed cells are painted as plain text, not greyed.
class AverageDueDateDelegate : public EditorItemDelegate
{
    Q_OBJECT
public:
    // The largest amount a NUMERIC(18,2) column holds: 9.999.999.999.999.999,99.
    static constexpr qint64 maxAmountCents = 999'999'999'999'999'999LL;

    explicit AverageDueDateDelegate(QAbstractItemView *view);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

    EditorWidget *newEditor(QWidget *parent, const QModelIndex &index) const override;
    QString refusalOfValue(const EditorWidget *editor, const QVariant &value) const override;
    // Escape puts the cell's value back into the editor, which stays open:
    // the focused cell always shows its editor.
    void revert(EditorWidget *editor) override;
};
