#pragma once

#include <QList>
#include <QWidget>

class DataGridSummary;
class QTableView;

// The footer line of a DataGrid: each item's text painted under the column
// it belongs to, wherever that column is shown (a fixed band or the
// scrolling one), clipped to that band.
class DataGridFooter : public QWidget
{
    Q_OBJECT
public:
    DataGridFooter(const DataGridSummary *summary, QList<QTableView *> bands, QWidget *parent = nullptr);

    // Where a column's footer cell lies in this widget; empty when the
    // column is shown in no band or scrolled out of view.
    QRect cellRect(int column) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QTableView *bandOf(int column) const;

    const DataGridSummary *m_summary;
    QList<QTableView *> m_bands;
};
