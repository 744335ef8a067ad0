#pragma once

#include <QWidget>

class AverageDueDateModel;
class QTableView;

// The calculator's footer line, following every change of the rows: the
// number of rows under "Vade" and the sums of "Tutar", "Gün", "Valör" and
// "Valör Tutar" under their columns.
class AverageDueDateFooter : public QWidget
{
    Q_OBJECT
public:
    AverageDueDateFooter(QTableView *view, const AverageDueDateModel *model, QWidget *parent = nullptr);

    // The text under a column of the model; empty under a column without a summary.
    QString text(int column) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect cellRect(int column) const;

    QTableView *m_view;
    const AverageDueDateModel *m_model;
};
