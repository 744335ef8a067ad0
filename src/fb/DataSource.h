#pragma once

#include "Dataset.h"

#include <QObject>
#include <QPointer>

namespace fb {

// The link between a dataset and what shows or follows it: grids, editors and
// detail datasets bind to a data source, never to the dataset itself, so the
// dataset behind it can be exchanged at run time.
class DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(Dataset *dataset = nullptr, QObject *parent = nullptr);

    Dataset *dataset() const { return m_dataset; }
    void setDataset(Dataset *dataset);

signals:
    void datasetChanged(fb::Dataset *dataset);

private:
    QPointer<Dataset> m_dataset;
};

} // namespace fb
