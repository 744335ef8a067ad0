/*
 * Records the row of each open dataset together with its depth in the master chain, sorted so
 * masters come before details, and moves the datasets back in that order.
 */
#include "DatasetRowKeeper.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"

#include <algorithm>

namespace {

// How many masters stand above a dataset; a chain that loops counts no
// further than the datasets there are.
int masterDepth(const fb::Dataset *dataset, int limit)
{
    int depth = 0;
    // The depth stops at the number of datasets given, so a loop of masters ends.
    for (const fb::DataSource *master = dataset->masterSource(); master && master->dataset() && depth < limit;
         master = master->dataset()->masterSource())
        ++depth;
    return depth;
}

} // namespace

DatasetRowKeeper::DatasetRowKeeper(const QList<fb::Dataset *> &datasets)
{
    QList<fb::Dataset *> seen;
    for (fb::Dataset *dataset : datasets) {
        if (!dataset || seen.contains(dataset) || !dataset->isOpen())
            continue;
        seen.append(dataset);
        m_positions.append({dataset, dataset->currentRow(), masterDepth(dataset, int(datasets.size()))});
    }
    // The sort is stable, so datasets at the same depth keep the order they were passed in.
    std::stable_sort(m_positions.begin(), m_positions.end(),
                     [](const Position &a, const Position &b) { return a.masterDepth < b.masterDepth; });
}

void DatasetRowKeeper::restore()
{
    for (const Position &position : std::as_const(m_positions)) {
        fb::Dataset *dataset = position.dataset;
        // A destroyed or closed dataset, or one that had no current row, is skipped, and one
        // already on its row is not moved.
        if (dataset && dataset->isOpen() && position.row >= 0 && dataset->currentRow() != position.row)
            dataset->moveTo(position.row);
    }
}
