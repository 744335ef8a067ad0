/*
 * Links a vertical grid to whichever dataset its data source holds at the moment, and follows the
 * source when it swaps in another dataset. Dataset signals are turned into two grid-level signals:
 * valuesChanged asks for a redraw, and editEnded says an open editor's text no longer belongs to
 * any row. Reads need two things: field(), which wants an open dataset that has the named field,
 * and showsRow(), which wants a row in Edit or Insert state or a positioned Browse row. Writes put
 * a browsing dataset into edit first. decimals and maxLength merge the field's declaration with
 * the row's own settings.
 */
#include "VerticalGridBinding.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Error.h"
#include "ui/verticalgrid/VerticalGridRow.h"
#include "ui/verticalgrid/VerticalGridValue.h"

using namespace Qt::StringLiterals;

VerticalGridBinding::VerticalGridBinding(QObject *parent)
    : QObject(parent)
{
}

void VerticalGridBinding::setDataSource(fb::DataSource *source)
{
    // The previous source's datasetChanged link is cut first, so the old source can no longer
    // reattach its dataset after the switch.
    disconnect(m_sourceConnection);
    m_source = source;
    if (source)
        m_sourceConnection = connect(source, &fb::DataSource::datasetChanged, this, &VerticalGridBinding::attach);
    // Attaching right away, even to null, fires both signals once, so the grid redraws and drops
    // any open editor for the new source.
    attach(source ? source->dataset() : nullptr);
}

fb::DataSource *VerticalGridBinding::dataSource() const
{
    return m_source;
}

void VerticalGridBinding::attach(fb::Dataset *dataset)
{
    // The links to the previous dataset are cut by handle, not by disconnecting everything, so the
    // source connection set in setDataSource survives.
    for (const auto &connection : std::as_const(m_datasetConnections))
        disconnect(connection);
    m_datasetConnections.clear();
    m_dataset = dataset;
    if (dataset) {
        // editEnded comes before valuesChanged, so a listener learns the edit is over before it
        // redraws the new row's values.
        const auto rowLeft = [this] {
            emit editEnded();
            emit valuesChanged();
        };
        m_datasetConnections = {
            connect(dataset, &fb::Dataset::currentChanged, this, rowLeft),
            connect(dataset, &fb::Dataset::rowsReset, this, rowLeft),
            connect(dataset, &fb::Dataset::rowChanged, this, rowLeft),
            connect(dataset, &fb::Dataset::fieldChanged, this, &VerticalGridBinding::valuesChanged),
            connect(dataset, &fb::Dataset::stateChanged, this,
                    [this](fb::Dataset::State state) {
                        // Returning to Browse (post or cancel) or going Inactive ends the edit;
                        // entering Edit or Insert only redraws.
                        if (state == fb::Dataset::State::Browse || state == fb::Dataset::State::Inactive)
                            emit editEnded();
                        emit valuesChanged();
                    }),
        };
    }
    emit editEnded();
    emit valuesChanged();
}

bool VerticalGridBinding::showsRow() const
{
    if (!m_dataset)
        return false;
    const auto state = m_dataset->state();
    // An empty dataset browsing with currentRow -1 shows no row, so read() returns null for every
    // field.
    return state == fb::Dataset::State::Edit || state == fb::Dataset::State::Insert
           || (state == fb::Dataset::State::Browse && m_dataset->currentRow() >= 0);
}

const fb::Field *VerticalGridBinding::field(const QString &fieldName) const
{
    if (!m_dataset || !m_dataset->isOpen())
        return nullptr;
    const int index = m_dataset->fieldIndex(fieldName);
    return index < 0 ? nullptr : &m_dataset->fields().at(index);
}

QVariant VerticalGridBinding::read(const VerticalGridRow &row) const
{
    const fb::Field *described = field(row.key);
    if (!described || !showsRow() || m_dataset->isNull(row.key))
        return {};
    // A Decimal field is read through decimal() for Amount rows; any other field type goes through
    // typed() with decimals(row).
    if (row.editor == EditorKind::Amount && described->type == fb::Field::Type::Decimal)
        return QVariant::fromValue(m_dataset->decimal(row.key)); // exact, where value() gives a double
    return VerticalGridValue::typed(row.editor, m_dataset->value(row.key), decimals(row));
}

int VerticalGridBinding::decimals(const VerticalGridRow &row) const
{
    const fb::Field *described = field(row.key);
    // The field's scale is negated here and negated back in typed(): a scale of -2 gives 2
    // decimals, and typed() then asks decimalOf for -2.
    return described && described->type == fb::Field::Type::Decimal ? -described->scale : row.decimals;
}

int VerticalGridBinding::maxLength(const VerticalGridRow &row) const
{
    // A positive row limit wins even over a longer declared length; non-Text fields, and rows
    // without a field, give 0.
    if (row.maxLength > 0)
        return row.maxLength;
    const fb::Field *described = field(row.key);
    return described && described->type == fb::Field::Type::Text ? described->charLength : 0;
}

void VerticalGridBinding::write(const QString &fieldName, const QVariant &value)
{
    if (!m_dataset)
        throw fb::Error(u"Düzenlenecek kayıt yok."_s);
    // Only Browse is switched to edit; Edit and Insert rows, and any other state, go straight to
    // setValue.
    if (m_dataset->state() == fb::Dataset::State::Browse)
        m_dataset->edit();
    m_dataset->setValue(fieldName, value);
}
