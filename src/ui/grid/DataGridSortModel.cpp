#include "DataGridSortModel.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "ui/DatasetTableModel.h"
#include "ui/grid/DataGridTurkishOrder.h"

#include <algorithm>
#include <numeric>

using fb::Field;

namespace {

template<typename T>
int threeWay(const T &left, const T &right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

} // namespace

DataGridSortModel::DataGridSortModel(DatasetTableModel *source, QObject *parent)
    : QAbstractProxyModel(parent)
    , m_source(source)
{
    QAbstractProxyModel::setSourceModel(source);
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &DataGridSortModel::beginResetModel);
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        sortAll();
        endResetModel();
    });
    connect(source, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsInserted(first, last); });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsAboutToBeRemoved(first, last); });
    connect(source, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsRemoved(first, last); });
    connect(source, &QAbstractItemModel::dataChanged, this, &DataGridSortModel::sourceDataChanged);
    connect(source, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    sortAll();
}

void DataGridSortModel::sortBy(int column)
{
    if (column == m_column)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<int> datasetRows;
    datasetRows.reserve(before.size());
    for (const QModelIndex &index : before)
        datasetRows.append(datasetRow(index.row()));
    m_column = column;
    sortAll();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rowOf(datasetRows[i]), before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int DataGridSortModel::datasetRow(int row) const
{
    return row >= 0 && std::size_t(row) < m_rows.size() ? m_rows[std::size_t(row)] : -1;
}

int DataGridSortModel::rowOf(int datasetRow) const
{
    return datasetRow >= 0 && std::size_t(datasetRow) < m_positions.size() ? m_positions[std::size_t(datasetRow)]
                                                                           : -1;
}

QModelIndex DataGridSortModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex DataGridSortModel::parent(const QModelIndex &) const
{
    return {};
}

int DataGridSortModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DataGridSortModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_source->columnCount();
}

QModelIndex DataGridSortModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid())
        return {};
    return m_source->index(datasetRow(proxyIndex.row()), proxyIndex.column());
}

QModelIndex DataGridSortModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    return index(rowOf(sourceIndex.row()), sourceIndex.column());
}

void DataGridSortModel::sortAll()
{
    m_rows.resize(std::size_t(m_source->rowCount()));
    std::iota(m_rows.begin(), m_rows.end(), 0);
    const int field = m_column >= 0 ? m_source->fieldIndex(m_column) : -1;
    if (field < 0) {
        rebuildPositions(m_rows.size());
        return;
    }
    const fb::Dataset *dataset = m_source->dataSource()->dataset();
    if (m_storedOrder.fits(dataset, field)) {
        // Only the filter changed: the stored rows keep their order, so the
        // admitted ones are picked in it instead of being sorted again.
        m_rows = m_storedOrder.visibleRowsInOrder(dataset);
        rebuildPositions(m_rows.size());
        return;
    }
    if (dataset->fields().at(field).type == Field::Type::Text) {
        // Views into the row buffer, looked up once rather than at each of
        // the n log n comparisons; an empty cell is a null view.
        std::vector<QStringView> keys(m_rows.size());
        for (std::size_t row = 0; row < keys.size(); ++row) {
            const fb::RowView view = dataset->row(int(row));
            if (!view.isNull(field))
                keys[row] = view.rawText(field).isNull() ? QStringView(u"") : view.rawText(field);
        }
        std::sort(m_rows.begin(), m_rows.end(), [&keys](int left, int right) {
            const QStringView a = keys[std::size_t(left)];
            const QStringView b = keys[std::size_t(right)];
            if (a.isNull() != b.isNull())
                return a.isNull();
            const int order = DataGridTurkishOrder::compare(a, b);
            return order != 0 ? order < 0 : left < right;
        });
    } else {
        std::sort(m_rows.begin(), m_rows.end(), [this](int left, int right) { return less(left, right); });
    }
    if (!dataset->isFiltered())
        m_storedOrder.remember(dataset, field, m_rows);
    rebuildPositions(m_rows.size());
}

void DataGridSortModel::rebuildPositions(std::size_t datasetRows)
{
    m_positions.assign(datasetRows, -1);
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_positions[std::size_t(m_rows[row])] = int(row);
}

bool DataGridSortModel::less(int left, int right) const
{
    const int order = compareKeys(left, right);
    return order != 0 ? order < 0 : left < right;
}

int DataGridSortModel::compareKeys(int left, int right) const
{
    const int field = m_column >= 0 ? m_source->fieldIndex(m_column) : -1;
    if (field < 0)
        return 0;
    const fb::Dataset *dataset = m_source->dataSource()->dataset();
    const fb::RowView a = dataset->row(left);
    const fb::RowView b = dataset->row(right);
    const bool aNull = a.isNull(field);
    const bool bNull = b.isNull(field);
    if (aNull || bNull)
        return threeWay(!aNull, !bNull);
    switch (dataset->fields().at(field).type) {
    case Field::Type::Text:
        return DataGridTurkishOrder::compare(a.rawText(field), b.rawText(field));
    case Field::Type::Integer:
        return threeWay(a.integer(field), b.integer(field));
    case Field::Type::Decimal:
        return threeWay(a.decimal(field).units, b.decimal(field).units); // one column, one scale
    case Field::Type::Float:
        return threeWay(a.number(field), b.number(field));
    case Field::Type::Date:
        return threeWay(a.date(field), b.date(field));
    case Field::Type::Time:
        return threeWay(a.value(field).toTime(), b.value(field).toTime());
    case Field::Type::Timestamp:
        return threeWay(a.value(field).toDateTime(), b.value(field).toDateTime());
    default:
        return DataGridTurkishOrder::compare(a.text(field), b.text(field));
    }
}

// Where a dataset row belongs among the others, all of them in order.
int DataGridSortModel::placeFor(int datasetRow) const
{
    const auto place = std::lower_bound(m_rows.begin(), m_rows.end(), datasetRow,
                                        [this](int row, int wanted) { return less(row, wanted); });
    return int(place - m_rows.begin());
}

void DataGridSortModel::sourceRowsInserted(int first, int last)
{
    const int added = last - first + 1;
    for (int &row : m_rows) {
        if (row >= first)
            row += added;
    }
    for (int datasetRow = first; datasetRow <= last; ++datasetRow) {
        const int place = placeFor(datasetRow);
        beginInsertRows({}, place, place);
        m_rows.insert(m_rows.begin() + place, datasetRow);
        rebuildPositions(m_rows.size());
        endInsertRows();
    }
}

void DataGridSortModel::sourceRowsAboutToBeRemoved(int first, int last)
{
    // The dataset drops one row at a time; a wider range would not be
    // contiguous here and is announced row by row from the bottom.
    for (int datasetRow = last; datasetRow >= first; --datasetRow) {
        const int row = rowOf(datasetRow);
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        // Until the dataset model has finished, rows keep their old numbers.
        rebuildPositions(m_rows.size() + std::size_t(last - datasetRow + 1));
        endRemoveRows();
    }
}

void DataGridSortModel::sourceRowsRemoved(int first, int last)
{
    const int removed = last - first + 1;
    for (int &row : m_rows) {
        if (row > last)
            row -= removed;
    }
    rebuildPositions(m_rows.size());
}

void DataGridSortModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    for (int datasetRow = topLeft.row(); datasetRow <= bottomRight.row(); ++datasetRow) {
        if (m_column >= topLeft.column() && m_column <= bottomRight.column())
            moveToPlace(datasetRow);
        const int row = rowOf(datasetRow);
        emit dataChanged(index(row, topLeft.column()), index(row, bottomRight.column()));
    }
}

void DataGridSortModel::moveToPlace(int datasetRow)
{
    const int from = rowOf(datasetRow);
    m_rows.erase(m_rows.begin() + from);
    const int to = placeFor(datasetRow);
    m_rows.insert(m_rows.begin() + from, datasetRow);
    if (to == from)
        return;
    // Qt counts the destination among the rows before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, datasetRow);
    rebuildPositions(m_rows.size());
    endMoveRows();
}
