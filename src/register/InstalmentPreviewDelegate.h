#pragma once

#include "ui/editors/EditorWidget.h"

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Edits the preview's cells with the program's editors: a typed date with a
// drop-down calendar, and an amount typed the Turkish way. A value the
// editor refuses is explained and the editor stays open with what was typed.
class InstalmentPreviewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit InstalmentPreviewDelegate(QAbstractItemView *view);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    EditorWidget *openEditor() const { return m_open; }
    // Takes over the value of the open editor and closes it; false when the
    // value was refused (the user has been told why).
    bool commitOpenEditor();

private:
    bool commit(EditorWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    // Why the editor's value cannot go into the cell; empty when it can.
    QString refusalOf(const EditorWidget *editor) const;

    QAbstractItemView *m_view;
    mutable QPointer<EditorWidget> m_open;
};
