/*
 * Walks a list of rows with a single cursor. eof holds once the cursor passes the last row, and
 * value answers null at eof or for a field index outside the current row.
 */
#include "ReportMemoryDataSource.h"

ReportMemoryDataSource::ReportMemoryDataSource(const QString &name, const QStringList &fieldNames,
                                               const QList<QVariantList> &rows)
    : m_name(name)
    , m_fieldNames(fieldNames)
    , m_rows(rows)
{
}

void ReportMemoryDataSource::appendRow(const QVariantList &row)
{
    m_rows.append(row);
}

void ReportMemoryDataSource::next()
{
    // Stops at eof, so repeated calls cannot move the cursor further.
    if (!eof())
        ++m_current;
}

QVariant ReportMemoryDataSource::value(int fieldIndex) const
{
    if (eof() || fieldIndex < 0 || fieldIndex >= m_rows.at(m_current).size())
        return {};
    return m_rows.at(m_current).at(fieldIndex);
}
