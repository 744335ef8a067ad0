#pragma once

#include "ReportDataSource.h"

#include <QList>
#include <QVariantList>

// Rows held in memory: lists a window builds at run time, and test data.
class ReportMemoryDataSource : public ReportDataSource
{
public:
    ReportMemoryDataSource(const QString &name, const QStringList &fieldNames,
                           const QList<QVariantList> &rows = {});

    // A row shorter than the field list reads null in the missing fields.
    void appendRow(const QVariantList &row);

    QString name() const override { return m_name; }
    QStringList fieldNames() const override { return m_fieldNames; }
    void first() override { m_current = 0; }
    void next() override;
    bool eof() const override { return m_current >= m_rows.size(); }
    QVariant value(int fieldIndex) const override;
    int recordNumber() const override { return eof() ? 0 : int(m_current) + 1; }
    std::optional<int> rowCount() const override { return int(m_rows.size()); }

private:
    QString m_name;
    QStringList m_fieldNames;
    QList<QVariantList> m_rows;
    qsizetype m_current = 0;
};
