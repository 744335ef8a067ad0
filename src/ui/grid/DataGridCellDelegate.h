#pragma once

#include "ui/grid/DataGridColumn.h"
#include "ui/grid/DataGridSearchDelegate.h"

// Cells of a DataGrid by their column's kind: check boxes and pictures
// centred in the cell over the row's background, text cells as the search
// delegate paints them, memo cells by their first line beside the button
// that opens the whole text.
class DataGridCellDelegate : public DataGridSearchDelegate
{
    Q_OBJECT
public:
    DataGridCellDelegate(const DataGridIncrementalSearch *search, const QList<DataGridColumn> &columns,
                         QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where a memo cell's button sits in `cell`.
    static QRect memoButtonRect(const QRect &cell);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    void paintMemo(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintCheckBox(QPainter *painter, const QStyleOptionViewItem &option, bool checked) const;
    static void paintPicture(QPainter *painter, const QStyleOptionViewItem &option, const QIcon &picture);

    QList<DataGridColumn> m_columns;
};
