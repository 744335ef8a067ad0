#pragma once

#include <QtGlobal>

#include <vector>

namespace fb { class Dataset; }

// The sorted order of every row a dataset has stored, remembered from a sort
// made while no filter hid any of them. While the stored rows stay as they
// were and the grid sorts on the same field, the rows any filter admits are
// read off this order in one pass, without comparing a single key.
class DataGridStoredOrder
{
public:
    // `sortedRows` are the dataset's rows in order, taken with no filter on.
    void remember(const fb::Dataset *dataset, int field, const std::vector<int> &sortedRows);
    bool fits(const fb::Dataset *dataset, int field) const;
    // The dataset's visible rows, in the remembered order.
    std::vector<int> visibleRowsInOrder(const fb::Dataset *dataset) const;

private:
    const fb::Dataset *m_dataset = nullptr;
    int m_field = -1;
    quint64 m_version = 0;
    std::vector<int> m_storedRows;
};
