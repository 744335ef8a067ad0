#pragma once

#include "ui/grid/DataGridFooterItem.h"

#include <QList>
#include <QObject>
#include <QVariant>

class DatasetTableModel;

// The values of a grid's footer items over the rows the dataset shows (so
// after its filter), computed again whenever those rows change. Sums of
// amounts are exact: a NUMERIC column adds up to an fb::Decimal.
class DataGridSummary : public QObject
{
    Q_OBJECT
public:
    explicit DataGridSummary(DatasetTableModel *model, QObject *parent = nullptr);

    void setItems(QList<DataGridFooterItem> items);
    const QList<DataGridFooterItem> &items() const { return m_items; }

    // A count as qint64; a sum as fb::Decimal, qint64 or double after the
    // column's type; invalid for text items, sums without a column and
    // positions out of range.
    QVariant value(int index) const;
    QString text(int index) const;
    void setText(int index, const QString &text); // text items only

    void recalculate();

signals:
    void recalculated();
    void textChanged(int index);

private:
    QVariant computeValue(const DataGridFooterItem &item) const;
    QVariant sumOf(int column) const;
    QString format(const DataGridFooterItem &item, const QVariant &value) const;

    DatasetTableModel *m_model;
    QList<DataGridFooterItem> m_items;
    QList<QVariant> m_values;
    QList<QString> m_texts;
};
