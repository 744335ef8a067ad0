/*
 * Holds the preview rows and answers the cell table's questions about them: display texts, edit
 * values, flags, colours and tooltips. The first m_storedRows rows count as stored; they are
 * dimmed, carry a tooltip and lose the editable flag, and setData turns them down because it asks
 * flags(). setRows replaces every row and sets the stored count back to zero, while setStoredRows
 * repaints only the rows whose stored state changed.
 */
#include "InstalmentPreviewModel.h"

#include "fb/Decimal.h"
#include "fb/ValueConvert.h"
#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"

#include <QColor>
#include <algorithm>
#include <QtNumeric>

using namespace Qt::StringLiterals;

InstalmentPreviewModel::InstalmentPreviewModel(QObject *parent)
    : CellTableModel(ColumnCount, parent)
{
}

void InstalmentPreviewModel::setRows(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_storedRows = 0;
    endResetModel();
}

void InstalmentPreviewModel::setStoredRows(int count)
{
    // Only the rows between the old and the new count flip, capped at the last row: from 2 to 5
    // with 4 rows, first is 2 and last is 3.
    const int first = std::min(count, m_storedRows);
    const int last = std::min(std::max(count, m_storedRows), rowCount()) - 1;
    m_storedRows = count;
    // An unchanged count or an empty table leaves first above last, and nothing is emitted.
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

std::optional<qint64> InstalmentPreviewModel::totalCents() const
{
    qint64 total = 0;
    for (const Row &row : m_rows) {
        // Emptied amounts add nothing; the first sum that leaves 64 bits gives none instead of a
        // wrapped total.
        if (row.cents && qAddOverflow(total, *row.cents, &total))
            return std::nullopt;
    }
    return total;
}

double InstalmentPreviewModel::approximateTotal() const
{
    double total = 0;
    // Summed in whole currency units as doubles, so a huge total loses cents but cannot overflow.
    for (const Row &row : m_rows)
        total += row.cents ? double(*row.cents) / 100.0 : 0.0;
    return total;
}

Qt::Alignment InstalmentPreviewModel::alignment(int column) const
{
    return column == AmountColumn ? Qt::AlignRight : Qt::AlignLeft;
}

QVariant InstalmentPreviewModel::otherRole(const QModelIndex &index, int role) const
{
    switch (role) {
    case Qt::ForegroundRole:
        return index.row() < m_storedRows ? QVariant(QColor(0x8A, 0x90, 0x99)) : QVariant();
    case Qt::ToolTipRole:
        return index.row() < m_storedRows ? QVariant(u"Bu senet kaydedildi."_s) : QVariant();
    default:
        return {};
    }
}

QVariant InstalmentPreviewModel::displayed(int rowIndex, int column) const
{
    const Row &row = m_rows.at(rowIndex);
    if (column == DueDateColumn)
        return DateFormat::format(row.dueDate);
    // An emptied amount shows as blank text.
    if (!row.cents)
        return QString();
    return NumberFormat::format(ScaledNumber{*row.cents, -2}, amountPattern);
}

QVariant InstalmentPreviewModel::edited(int rowIndex, int column) const
{
    const Row &row = m_rows.at(rowIndex);
    if (column == DueDateColumn)
        return row.dueDate.isValid() ? QVariant(row.dueDate) : QVariant();
    return row.cents ? QVariant::fromValue(fb::Decimal{*row.cents, -2}) : QVariant();
}

QVariant InstalmentPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return CellTableModel::headerData(section, orientation, role);
    return section == DueDateColumn ? u"Vade Tarihi"_s : u"Senet Tutarı"_s;
}

Qt::ItemFlags InstalmentPreviewModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = CellTableModel::flags(index);
    // Invalid indexes and stored rows never get the editable flag.
    return index.isValid() && index.row() >= m_storedRows ? base | Qt::ItemIsEditable : base;
}

bool InstalmentPreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Asking flags() turns down stored rows and invalid indexes here as well.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    Row &row = m_rows[index.row()];
    if (index.column() == DueDateColumn) {
        // A null value gives an invalid QDate, which is how the row marks its date as emptied.
        row.dueDate = value.toDate();
    } else if (fb::ValueConvert::isNull(value)) {
        row.cents.reset();
    } else {
        // The amount is kept as cents, read at scale -2.
        row.cents = fb::ValueConvert::decimalOf(value, -2).units;
    }
    emit dataChanged(index, index);
    return true;
}
