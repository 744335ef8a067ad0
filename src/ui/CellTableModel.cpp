/*
 * Answers the table roles shared by every derived model. Display and edit values, horizontal
 * alignment and the row count come from the pure virtual hooks. Any other role goes to
 * otherRole(), which gives nothing unless overridden. The column count is fixed at construction.
 */
#include "CellTableModel.h"

CellTableModel::CellTableModel(int columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(columns)
{
}

int CellTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rowTotal();
}

int CellTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant CellTableModel::data(const QModelIndex &index, int role) const
{
    // A row at or past rowTotal() gets an empty value, so a view asking during a row change never
    // reaches the hooks.
    if (!index.isValid() || index.row() >= rowTotal())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayed(index.row(), index.column());
    case Qt::EditRole:
        return edited(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // The subclass gives only the horizontal part, and vertical centring is added here for
        // every cell.
        return QVariant(alignment(index.column()) | Qt::AlignVCenter);
    default:
        return otherRole(index, role);
    }
}

QVariant CellTableModel::otherRole(const QModelIndex &, int) const
{
    return {};
}
