#pragma once

#include "EditorWidget.h"

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Edits a table's cells with the program's typed editors. Enter and Tab take
// the value over and move on; a value that cannot go into the cell is
// explained and the editor stays open with what was typed, while the cell
// keeps its earlier value.
class EditorItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const final;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    EditorWidget *openEditor() const { return m_open; }
    // Takes over the value of the open editor and closes it; false when the
    // value was refused (the user has been told why and the editor stays open).
    bool commitOpenEditor();

protected:
    explicit EditorItemDelegate(QAbstractItemView *view);

    QAbstractItemView *view() const { return m_view; }

    virtual EditorWidget *newEditor(QWidget *parent, const QModelIndex &index) const = 0;
    // Why a value the editor accepted still cannot go into the cell; empty
    // when it can. Asked only of values, never of an emptied cell.
    virtual QString refusalOfValue(const EditorWidget *editor, const QVariant &value) const = 0;
    // Escape in the editor: by default the edit ends and the cell keeps its value.
    virtual void revert(EditorWidget *editor);
    // The user left the cell by other means than Enter or Tab with a value
    // that was refused; the editor is going, and with it what was typed.
    virtual void refusedOnLeaving(const QString &refusal) const;

    void tellRefusal(const QString &refusal) const;

private:
    bool commit(EditorWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    QString refusalOf(const EditorWidget *editor) const;

    QAbstractItemView *m_view;
    mutable QPointer<EditorWidget> m_open;
};
