/*
 * Presents the open dataset of a data source as a table. The number of rows and the field index
 * behind each column are cached by readLayout() and refreshed on every reset or change of dataset.
 * Cells are formatted on request from the row buffer. Single-row inserts and removals set
 * m_pending only during the begin notification. While it is set, datasetRow() translates each
 * model row to the dataset row that still holds the same record, because the dataset has already
 * changed but the views have not yet been told.
 */
#include "DatasetTableModel.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"

using fb::Field;

DatasetTableModel::DatasetTableModel(fb::DataSource *source, QList<DatasetColumn> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_source(source)
    , m_columns(std::move(columns))
    , m_fieldIndexes(m_columns.size(), -1)
{
    // A new dataset replaces everything, so attaching is wrapped in a model reset.
    connect(source, &fb::DataSource::datasetChanged, this, [this](fb::Dataset *dataset) {
        beginResetModel();
        attach(dataset);
        endResetModel();
    });
    attach(source->dataset());
}

void DatasetTableModel::attach(fb::Dataset *dataset)
{
    // Connections to the previous dataset are cut first, so its signals can no longer change this
    // model.
    for (const auto &connection : std::as_const(m_datasetConnections))
        disconnect(connection);
    m_datasetConnections.clear();
    m_dataset = dataset;
    if (dataset) {
        m_datasetConnections = {
            connect(dataset, &fb::Dataset::rowsReset, this, &DatasetTableModel::reset),
            connect(dataset, &fb::Dataset::rowInserted, this, &DatasetTableModel::rowInserted),
            connect(dataset, &fb::Dataset::rowRemoved, this, &DatasetTableModel::rowRemoved),
            connect(dataset, &fb::Dataset::rowChanged, this, &DatasetTableModel::rowChanged),
            connect(dataset, &fb::Dataset::rowsAppended, this, &DatasetTableModel::rowsAppended),
            connect(dataset, &QObject::destroyed, this, [this] {
                beginResetModel();
                attach(nullptr);
                endResetModel();
            }),
        };
    }
    readLayout();
}

void DatasetTableModel::readLayout()
{
    // Fields are known once the dataset is open; a closed one shows no rows.
    const bool open = m_dataset && m_dataset->isOpen();
    for (int column = 0; column < m_columns.size(); ++column)
        m_fieldIndexes[column] = open ? m_dataset->fieldIndex(m_columns[column].field) : -1;
    // The count is cached so rowCount() stays in step with the insert and remove notifications,
    // not with the dataset's own count.
    m_rowCount = open ? m_dataset->recordCount() : 0;
}

void DatasetTableModel::reset()
{
    beginResetModel();
    readLayout();
    endResetModel();
}

void DatasetTableModel::rowInserted(int row)
{
    // The dataset already holds the new row, but views asking during beginInsertRows must still
    // see the old rows. For an insert at 2, model row 2 reads dataset row 3.
    m_pending = {PendingChange::Kind::Inserted, row};
    beginInsertRows({}, row, row);
    m_pending = {};
    // The count grows between begin and end, as Qt requires.
    ++m_rowCount;
    endInsertRows();
}

void DatasetTableModel::rowsAppended(int first, int last)
{
    // Rows before `first` keep their numbers, so no change is pending.
    beginInsertRows({}, first, last);
    // The appended rows always end the list. Rows 100 to 149 appended therefore give a count of
    // 150.
    m_rowCount = last + 1;
    endInsertRows();
}

void DatasetTableModel::rowRemoved(int row)
{
    // The removed row is already gone from the dataset. While the removal is announced, model row
    // 5 reads -1 (nothing) and model row 7 reads dataset row 6.
    m_pending = {PendingChange::Kind::Removed, row};
    beginRemoveRows({}, row, row);
    m_pending = {};
    --m_rowCount;
    endRemoveRows();
}

void DatasetTableModel::rowChanged(int row)
{
    // The whole row is reported changed, because any field of it may have changed.
    if (row >= 0 && row < m_rowCount && !m_columns.isEmpty())
        emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
}

int DatasetTableModel::fieldIndex(int column) const
{
    // Columns out of range give -1, like a field that is absent.
    return column >= 0 && column < m_fieldIndexes.size() ? m_fieldIndexes[column] : -1;
}

int DatasetTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int DatasetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

int DatasetTableModel::datasetRow(int modelRow) const
{
    switch (m_pending.kind) {
    case PendingChange::Kind::Inserted:
        return modelRow < m_pending.row ? modelRow : modelRow + 1;
    case PendingChange::Kind::Removed:
        if (modelRow == m_pending.row)
            return -1;
        return modelRow < m_pending.row ? modelRow : modelRow - 1;
    case PendingChange::Kind::None:
        break;
    }
    return modelRow;
}

bool DatasetTableModel::isNumeric(int column) const
{
    // The column is used unchecked, so callers pass only columns of a valid index.
    const int field = m_fieldIndexes[column];
    if (field < 0)
        return false;
    const Field::Type type = m_dataset->fields().at(field).type;
    return type == Field::Type::Integer || type == Field::Type::Decimal || type == Field::Type::Float;
}

QString DatasetTableModel::displayText(int row, int column) const
{
    const QString text = formattedText(row, column);
    const DatasetColumn &shown = m_columns[column];
    // A masked column shows its mask for every non-empty value. A NULL or empty value stays empty,
    // so it is not mistaken for a stored one.
    if (!shown.maskText.isEmpty())
        return text.isEmpty() ? text : shown.maskText;
    // Captions are looked up by the formatted text, so a key must match the formatted value,
    // including its number pattern.
    return shown.valueCaptions.value(text, text);
}

QString DatasetTableModel::formattedText(int row, int column) const
{
    const int field = m_fieldIndexes[column];
    const fb::RowView view = m_dataset->row(row);
    // NULL reads as empty text, which both masks and captions treat as no value.
    if (view.isNull(field))
        return {};
    const QString &pattern = m_columns[column].numberPattern;
    switch (m_dataset->fields().at(field).type) {
    case Field::Type::Integer:
        // An integer goes through the same formatter as a decimal, with a scale of 0.
        return NumberFormat::format(ScaledNumber{view.integer(field), 0}, pattern);
    case Field::Type::Decimal: {
        const fb::Decimal value = view.decimal(field);
        return NumberFormat::format(ScaledNumber{value.units, value.scale}, pattern);
    }
    case Field::Type::Float:
        return NumberFormat::format(view.number(field), pattern);
    case Field::Type::Date:
        return DateFormat::format(view.date(field));
    case Field::Type::Time:
        return DateFormat::format(view.value(field).toTime());
    case Field::Type::Timestamp: {
        const QDateTime value = view.value(field).toDateTime();
        // A timestamp reads as its date and time formatted separately, joined by one space.
        return DateFormat::format(value.date()) + u' ' + DateFormat::format(value.time());
    }
    default:
        // Text and any other type are shown as the dataset gives them.
        return view.text(field);
    }
}

QVariant DatasetTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !m_dataset)
        return {};
    const int column = index.column();
    const int row = datasetRow(index.row());
    // Empty is returned for a field missing from the dataset, for the row a pending removal has
    // taken, and for any row past the dataset's records.
    if (m_fieldIndexes[column] < 0 || row < 0 || row >= m_dataset->recordCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, column);
    case ValueRole:
        return m_dataset->value(row, m_fieldIndexes[column]);
    case Qt::TextAlignmentRole:
        // Numeric columns are right-aligned. Others give no alignment, so the view's default
        // applies.
        return isNumeric(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Horizontal headers show the column captions, and everything else gets the base class's
    // answer.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns[section].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}
