#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The rows a report reads: one dataset seen through a cursor. The engine
// walks it with first()/next() until eof() and reads the current row's
// values by field. Field names are matched as ReportNameKey compares them.
class ReportDataSource
{
public:
    virtual ~ReportDataSource() = default;

    virtual QString name() const = 0;
    virtual QStringList fieldNames() const = 0;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;

    // The value of a field of the current row; null past the last row.
    virtual QVariant value(int fieldIndex) const = 0;
    // 1 for the first row; 0 when there is no current row.
    virtual int recordNumber() const = 0;
    // None when the source cannot tell without reading all its rows.
    virtual std::optional<int> rowCount() const = 0;

    // The index of the field named `fieldKey` (a ReportNameKey), -1 for none.
    int fieldIndex(const QString &fieldKey) const;
    // The value of a field by name, null for an unknown name.
    QVariant fieldValue(QStringView fieldName) const;

protected:
    // Sources whose field list changes (a dataset reopened on another query)
    // call this so that names are looked up afresh.
    void fieldsChanged();

private:
    mutable QHash<QString, int> m_fieldIndexes;
};
