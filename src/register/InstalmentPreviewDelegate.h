#pragma once

#include "ui/editors/EditorItemDelegate.h"

// Edits the preview's cells with the program's editors: a typed date with a
// drop-down calendar, and an amount typed the Turkish way. A value the
// editor refuses is explained and the editor stays open with what was typed.
class InstalmentPreviewDelegate : public EditorItemDelegate
{
    Q_OBJECT
public:
    explicit InstalmentPreviewDelegate(QAbstractItemView *view);

protected:
    EditorWidget *newEditor(QWidget *parent, const QModelIndex &index) const override;
    QString refusalOfValue(const EditorWidget *editor, const QVariant &value) const override;
    void refusedOnLeaving(const QString &refusal) const override;
};
