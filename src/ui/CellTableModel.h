#pragma once

#include <QAbstractTableModel>

// A flat table over rows its model holds, each cell shown as text and edited
// as a value. It answers the roles every such table answers alike; a model
// built on it says only what its cells hold and how they sit.
class CellTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    CellTableModel(int columns, QObject *parent);

    virtual int rowTotal() const = 0;
    // The cell's text, and the value its editor starts from.
    virtual QVariant displayed(int row, int column) const = 0;
    virtual QVariant edited(int row, int column) const = 0;
    // Across the cell; every cell is centred vertically.
    virtual Qt::Alignment alignment(int column) const = 0;
    // The answer for any other role; none unless a model has one.
    virtual QVariant otherRole(const QModelIndex &index, int role) const;

private:
    int m_columns;
};
