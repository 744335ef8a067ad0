#pragma once

#include <QColor>
#include <QList>
#include <QStyledItemDelegate>

class DataGridIncrementalSearch;

// Cells of a DataGrid: each column's own text colour, and the characters the
// incremental search matched shown white on red.
class DataGridSearchDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    DataGridSearchDelegate(const DataGridIncrementalSearch *search, QList<QColor> columnColors,
                           QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    void paintHighlighted(QPainter *painter, QStyleOptionViewItem option, int length) const;

    const DataGridIncrementalSearch *m_search;
    QList<QColor> m_columnColors;
};
