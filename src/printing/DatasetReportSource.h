#pragma once

#include "fb/DataSource.h"
#include "report/expression/ReportDataSource.h"

#include <QPointer>

#include <optional>

namespace fb {
class Dataset;
} // namespace fb

// A report dataset over whatever dataset a data source currently shows.
// Walking it moves that dataset's own current row, so everything reading the
// dataset's current row (the report variables, detail datasets following
// their master) follows the band being printed. A closed dataset is opened
// when the report starts walking it, and left open. A dataset still fetching
// its rows in slices is fetched on as the walk reaches its last loaded row,
// so the first pages need only the first rows; the walk still covers the
// whole list.
//
// The data layer's cursor stays on the last row after next(); the report
// needs a row past the end, so that state is kept here and forgotten as
// soon as the dataset moves or loads its rows again.
class DatasetReportSource : public ReportDataSource
{
public:
    DatasetReportSource(const QString &name, fb::DataSource &source);

    void setSource(fb::DataSource &source);
    fb::DataSource *source() const { return m_source; }
    fb::Dataset *dataset() const;

    // Ready for a new report: field names read afresh, no row past the end.
    void reset();

    QString name() const override { return m_name; }
    QStringList fieldNames() const override { return m_fieldNames; }

    void first() override;
    void next() override;
    bool eof() const override;

    QVariant value(int fieldIndex) const override;
    int recordNumber() const override;
    std::optional<int> rowCount() const override;

private:
    struct PastEnd
    {
        const fb::Dataset *dataset = nullptr;
        quint64 rowsVersion = 0;
        int row = -1;
    };

    void readFieldNames();
    bool hasCurrentRow() const;
    // Fetches until a row follows the current one or none is left.
    static void fetchNextRow(fb::Dataset &rows);

    QString m_name;
    QPointer<fb::DataSource> m_source;
    QStringList m_fieldNames;
    std::optional<PastEnd> m_pastEnd;
};
