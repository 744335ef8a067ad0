#pragma once

#include "ui/ColumnFooterStrip.h"

class AverageDueDateModel;

// The calculator's footer line, following every change of the rows: the
// number of rows under "Vade" and the sums of "Tutar", "Gün", "Valör" and
// "Valör Tutar" under their columns.
class AverageDueDateFooter : public ColumnFooterStrip
{
    Q_OBJECT
public:
    AverageDueDateFooter(QTableView *view, const AverageDueDateModel *model, QWidget *parent = nullptr);

    // The text under a column of the model; empty under a column without a summary.
    QString text(int column) const override;

protected:
    Qt::Alignment alignment(int column) const override;

private:
    const AverageDueDateModel *m_model;
};
