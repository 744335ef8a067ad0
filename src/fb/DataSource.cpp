/*
 * setDataset() emits datasetChanged only when the pointer really changes, so setting the same
 * dataset again notifies no one.
 */
#include "DataSource.h"

#include "Dataset.h"

namespace fb {

DataSource::DataSource(Dataset *dataset, QObject *parent)
    : QObject(parent)
    , m_dataset(dataset)
{
}

void DataSource::setDataset(Dataset *dataset)
{
    if (m_dataset == dataset)
        return;
    m_dataset = dataset;
    emit datasetChanged(dataset);
}

} // namespace fb
