#pragma once

#include <QWidget>

class QAbstractItemModel;
class QTableView;

// A footer line under a table: bold texts standing under the table's
// columns, kept under them as the columns are resized or scrolled, and
// painted again with every change of the rows they sum up.
class ColumnFooterStrip : public QWidget
{
    Q_OBJECT
public:
    // The text under a column; empty under a column without one.
    virtual QString text(int column) const = 0;

    QSize sizeHint() const override;

protected:
    ColumnFooterStrip(QTableView *view, const QAbstractItemModel *model, QWidget *parent);

    // Where the text sits across its column; figures stand to the right.
    virtual Qt::Alignment alignment(int column) const;

    void paintEvent(QPaintEvent *event) override;

private:
    QRect cellRect(int column) const;

    QTableView *m_view;
};
