/*
 * Looks fields up by name through an index from name key to position, built lazily from
 * fieldNames().
 */
#include "ReportDataSource.h"

#include "ReportNameKey.h"

int ReportDataSource::fieldIndex(const QString &fieldKey) const
{
    // Built on the first lookup and again after fieldsChanged clears it; a source with no fields
    // rebuilds it, empty, on every call.
    if (m_fieldIndexes.isEmpty()) {
        const QStringList names = fieldNames();
        for (int i = 0; i < names.size(); ++i)
            m_fieldIndexes.insert(ReportNameKey::of(names.at(i)), i);
    }
    return m_fieldIndexes.value(fieldKey, -1);
}

QVariant ReportDataSource::fieldValue(QStringView fieldName) const
{
    const int index = fieldIndex(ReportNameKey::of(fieldName));
    return index < 0 ? QVariant() : value(index);
}

void ReportDataSource::fieldsChanged()
{
    m_fieldIndexes.clear();
}
