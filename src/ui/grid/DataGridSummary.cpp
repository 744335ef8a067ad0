/*
 * Computes a grid's footer values, one per item: a row count, the sum of one column, or a text set
 * from outside. Any reset, insertion, removal or data change in the model recomputes every item
 * and then emits recalculated(). setText changes only Text items and emits textChanged for that
 * index. Values are held as QVariants and turned into text by NumberFormat with each item's
 * pattern.
 */
#include "DataGridSummary.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "settings/NumberFormat.h"
#include "ui/DatasetTableModel.h"

using fb::Field;

DataGridSummary::DataGridSummary(DatasetTableModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(model, &QAbstractItemModel::modelReset, this, &DataGridSummary::recalculate);
    connect(model, &QAbstractItemModel::rowsInserted, this, &DataGridSummary::recalculate);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &DataGridSummary::recalculate);
    connect(model, &QAbstractItemModel::dataChanged, this, &DataGridSummary::recalculate);
}

void DataGridSummary::setItems(QList<DataGridFooterItem> items)
{
    m_items = std::move(items);
    // One empty text per item, so recalculate and setText can index m_texts directly; texts set
    // earlier are dropped.
    m_texts = QList<QString>(m_items.size());
    recalculate();
}

QVariant DataGridSummary::value(int index) const
{
    return m_values.value(index);
}

QString DataGridSummary::text(int index) const
{
    return m_texts.value(index);
}

void DataGridSummary::setText(int index, const QString &text)
{
    if (index < 0 || index >= m_items.size() || m_items[index].kind != DataGridFooterItem::Kind::Text)
        return;
    m_texts[index] = text;
    emit textChanged(index);
}

void DataGridSummary::recalculate()
{
    m_values.clear();
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        const DataGridFooterItem &item = m_items[index];
        m_values.append(computeValue(item));
        // Text items keep what setText gave them; every other item's text is rewritten on each
        // recalculation.
        if (item.kind != DataGridFooterItem::Kind::Text)
            m_texts[index] = format(item, m_values.last());
    }
    emit recalculated();
}

QVariant DataGridSummary::computeValue(const DataGridFooterItem &item) const
{
    switch (item.kind) {
    case DataGridFooterItem::Kind::Count:
        // Returned as qint64 so format gives it scale 0.
        return qint64(m_model->rowCount());
    case DataGridFooterItem::Kind::Sum:
        return sumOf(item.column);
    case DataGridFooterItem::Kind::Text:
        break;
    }
    return {};
}

QVariant DataGridSummary::sumOf(int column) const
{
    const int field = m_model->fieldIndex(column);
    // A column with no field, or a field that is not numeric below, gives an invalid QVariant,
    // which format turns into an empty text.
    if (field < 0)
        return {};
    const fb::Dataset *dataset = m_model->dataSource()->dataset();
    const int rows = dataset->recordCount();
    switch (dataset->fields().at(field).type) {
    case Field::Type::Decimal: {
        // Decimals are added as integer units at the field's scale, so nothing is rounded: 1.25
        // and 2.50 at scale 2 add 125 and 250 into 375.
        fb::Decimal total{0, dataset->fields().at(field).scale};
        for (int row = 0; row < rows; ++row)
            total.units += dataset->row(row).decimal(field).units;
        return QVariant::fromValue(total);
    }
    case Field::Type::Integer: {
        qint64 total = 0;
        for (int row = 0; row < rows; ++row)
            total += dataset->row(row).integer(field);
        return total;
    }
    case Field::Type::Float: {
        double total = 0;
        for (int row = 0; row < rows; ++row)
            total += dataset->row(row).number(field);
        return total;
    }
    default:
        return {};
    }
}

QString DataGridSummary::format(const DataGridFooterItem &item, const QVariant &value) const
{
    if (!value.isValid())
        return {};
    // The value's type picks the formatting: a Decimal keeps its own scale, a qint64 (count or
    // integer sum) uses scale 0, and anything else is formatted as a double.
    if (value.metaType() == QMetaType::fromType<fb::Decimal>()) {
        const auto decimal = value.value<fb::Decimal>();
        return NumberFormat::format(ScaledNumber{decimal.units, decimal.scale}, item.pattern);
    }
    if (value.metaType() == QMetaType::fromType<qint64>())
        return NumberFormat::format(ScaledNumber{value.toLongLong(), 0}, item.pattern);
    return NumberFormat::format(value.toDouble(), item.pattern);
}
