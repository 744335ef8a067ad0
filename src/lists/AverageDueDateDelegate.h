#pragma once

#include "ui/editors/EditorWidget.h"

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Edits the calculator's cells with the program's editors: a typed date with
// a drop-down calendar, an amount typed the Turkish way and free text of the
// column's length. A value the editor refuses (a day that does not exist,
// letters in an amount, an amount larger than the program stores) is
// explained and the editor stays open with what was typed; the cell keeps
// its earlier value. Computed cells are painted as plain text, not greyed.
class AverageDueDateDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The largest amount a NUMERIC(18,2) column holds: 9.999.999.999.999.999,99.
    static constexpr qint64 maxAmountCents = 999'999'999'999'999'999LL;

    explicit AverageDueDateDelegate(QAbstractItemView *view);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    EditorWidget *openEditor() const { return m_open; }
    // Takes over the value of the open editor; false when the value was
    // refused (the user has been told why and the editor stays open).
    bool commitOpenEditor();

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    bool commit(EditorWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    void refuse(const QString &refusal) const;
    // Why the editor's value cannot go into the cell; empty when it can.
    static QString refusalOf(const EditorWidget *editor);

    QAbstractItemView *m_view;
    mutable QPointer<EditorWidget> m_open;
};
