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
    sortRows(m_rows, field);
    if (!dataset->isFiltered())
        m_storedOrder.remember(dataset, field, m_rows);
    rebuildPositions(m_rows.size());
}

void DataGridSortModel::sortRows(std::vector<int> &rows, int field) const
{
    const fb::Dataset *dataset = m_source->dataSource()->dataset();
    if (dataset->fields().at(field).type != Field::Type::Text) {
        std::sort(rows.begin(), rows.end(), [this](int left, int right) { return less(left, right); });
        return;
    }
    // Views into the row buffer, looked up once rather than at each of the
    // n log n comparisons; an empty cell is a null view.
    struct Keyed
    {
        QStringView key;
        int row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (const int row : rows) {
        const fb::RowView view = dataset->row(row);
        QStringView key;
        if (!view.isNull(field))
            key = view.rawText(field).isNull() ? QStringView(u"") : view.rawText(field);
        keyed.push_back({key, row});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &left, const Keyed &right) {
        if (left.key.isNull() != right.key.isNull())
            return left.key.isNull();
        const int order = DataGridTurkishOrder::compare(left.key, right.key);
        return order != 0 ? order < 0 : left.row < right.row;
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].row;
}

void DataGridSortModel::rememberOrderWhenUnfiltered()
{
    const int field = m_column >= 0 ? m_source->fieldIndex(m_column) : -1;
    const fb::Dataset *dataset = m_source->dataSource()->dataset();
    // While rows still arrive each slice changes the stored rows, so an order
    // remembered now would never be used: the last slice remembers it.
    if (field >= 0 && !dataset->isFiltered() && !dataset->isFetching())
        m_storedOrder.remember(dataset, field, m_rows);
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
    // Rows appended after every other (a list loading) renumber none.
    if (std::size_t(first) < m_rows.size()) {
        for (int &row : m_rows) {
            if (row >= first)
                row += added;
        }
    }
    if (added > 1) {
        insertRows(first, last);
        return;
    }
    for (int datasetRow = first; datasetRow <= last; ++datasetRow) {
        const int place = placeFor(datasetRow);
        beginInsertRows({}, place, place);
        m_rows.insert(m_rows.begin() + place, datasetRow);
        rebuildPositions(m_rows.size());
        endInsertRows();
    }
}

// Many rows at once come from a list still loading: in the list's final
// order they all belong after the rows shown, and are added there as one
// block. Rows that belong among the others are added at the end first and
// then moved into place by one change of layout, so a view keeps its
// current row and selection.
void DataGridSortModel::insertRows(int first, int last)
{
    std::vector<int> fresh(std::size_t(last - first + 1));
    std::iota(fresh.begin(), fresh.end(), first);
    const int field = m_column >= 0 ? m_source->fieldIndex(m_column) : -1;
    // A list the database hands over in the grid's order needs no sorting.
    const auto inOrder = [this](int left, int right) { return less(left, right); };
    if (field >= 0 && !std::is_sorted(fresh.begin(), fresh.end(), inOrder))
        sortRows(fresh, field);
    const int shown = int(m_rows.size());
    beginInsertRows({}, shown, shown + int(fresh.size()) - 1);
    m_rows.insert(m_rows.end(), fresh.begin(), fresh.end());
    if (first == shown) {
        // Rows added after every other: the rows shown before keep their places.
        m_positions.resize(std::size_t(last) + 1, -1);
        for (std::size_t row = std::size_t(shown); row < m_rows.size(); ++row)
            m_positions[std::size_t(m_rows[row])] = int(row);
    } else {
        rebuildPositions(m_rows.size());
    }
    endInsertRows();
    if (field < 0 || shown == 0 || !less(m_rows[std::size_t(shown)], m_rows[std::size_t(shown) - 1])) {
        rememberOrderWhenUnfiltered();
        return;
    }

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<int> datasetRows;
    datasetRows.reserve(before.size());
    for (const QModelIndex &index : before)
        datasetRows.append(datasetRow(index.row()));
    // Each new row's place among the old ones by binary search, then one
    // pass that lays both out: no comparison over the rows already in order.
    std::vector<int> merged;
    merged.reserve(m_rows.size());
    auto old = m_rows.begin();
    const auto oldEnd = m_rows.begin() + shown;
    for (auto row = oldEnd; row != m_rows.end(); ++row) {
        const auto place = std::lower_bound(old, oldEnd, *row, [this](int a, int b) { return less(a, b); });
        merged.insert(merged.end(), old, place);
        merged.push_back(*row);
        old = place;
    }
    merged.insert(merged.end(), old, oldEnd);
    m_rows = std::move(merged);
    rebuildPositions(m_rows.size());
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rowOf(datasetRows[i]), before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    rememberOrderWhenUnfiltered();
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
