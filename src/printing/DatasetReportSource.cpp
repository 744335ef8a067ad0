/*
 * Adapts a data source's current dataset for the report engine. first and next move the dataset's
 * own cursor, and a PastEnd marker stands in for the row after the last. Field names are read
 * again when the dataset opens or the source is reset.
 */
#include "DatasetReportSource.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"

DatasetReportSource::DatasetReportSource(const QString &name, fb::DataSource &source)
    : m_name(name)
    , m_source(&source)
{
    readFieldNames();
}

void DatasetReportSource::setSource(fb::DataSource &source)
{
    m_source = &source;
    reset();
}

fb::Dataset *DatasetReportSource::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

void DatasetReportSource::reset()
{
    m_pastEnd.reset();
    readFieldNames();
}

void DatasetReportSource::first()
{
    m_pastEnd.reset();
    fb::Dataset *rows = dataset();
    if (!rows)
        return;
    // Opening may change the fields, so the names are read again before moving to the first row.
    rows->open();
    readFieldNames();
    rows->first();
}

void DatasetReportSource::next()
{
    if (eof())
        return;
    fb::Dataset *rows = dataset();
    fetchNextRow(*rows);
    // With three rows, first stands on row 0 and two calls move to rows 1 and 2; the third call
    // finds 2 + 1 not below 3, so it marks row 2 as past the end and eof turns true.
    if (rows->currentRow() + 1 < rows->recordCount()) {
        rows->next();
        return;
    }
    m_pastEnd = PastEnd{rows, rows->storedRowsVersion(), rows->currentRow()};
}

bool DatasetReportSource::eof() const
{
    return !hasCurrentRow();
}

QVariant DatasetReportSource::value(int fieldIndex) const
{
    if (!hasCurrentRow() || fieldIndex < 0 || fieldIndex >= m_fieldNames.size())
        return {};
    return dataset()->value(fieldIndex);
}

int DatasetReportSource::recordNumber() const
{
    return hasCurrentRow() ? dataset()->currentRow() + 1 : 0;
}

std::optional<int> DatasetReportSource::rowCount() const
{
    const fb::Dataset *rows = dataset();
    // No count is given while rows are still being fetched, since recordCount would cover only the
    // rows loaded so far.
    if (rows && rows->isFetching())
        return std::nullopt;
    return rows ? rows->recordCount() : 0;
}

void DatasetReportSource::fetchNextRow(fb::Dataset &rows)
{
    // Long enough to fetch a few thousand rows, short enough to keep the
    // preview's turns of the event loop close together.
    constexpr qint64 sliceMilliseconds = 20;
    while (rows.isFetching() && rows.currentRow() + 1 >= rows.recordCount())
        rows.fetchFor(sliceMilliseconds);
}

void DatasetReportSource::readFieldNames()
{
    QStringList names;
    if (const fb::Dataset *rows = dataset(); rows && rows->isOpen()) {
        for (const fb::Field &field : rows->fields())
            names.append(field.name);
    }
    // fieldsChanged is raised only when the list of names differs.
    if (names == m_fieldNames)
        return;
    m_fieldNames = names;
    fieldsChanged();
}

bool DatasetReportSource::hasCurrentRow() const
{
    const fb::Dataset *rows = dataset();
    if (!rows || !rows->isOpen() || rows->currentRow() < 0)
        return false;
    // The marker counts only while the same dataset stands on the same row with the same stored
    // rows, so any move or reload makes the row current again.
    return !(m_pastEnd && m_pastEnd->dataset == rows && m_pastEnd->rowsVersion == rows->storedRowsVersion()
             && m_pastEnd->row == rows->currentRow());
}
