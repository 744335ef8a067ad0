/*
 * Tracks the visible rows either as a count of every stored row or, while filtered, as an
 * ascending list of stored indexes. Each insertion or removal shifts the later stored indexes so
 * the list keeps matching storage.
 */
#include "VisibleRows.h"

#include <algorithm>

namespace fb {

void VisibleRows::showAll(int storedCount)
{
    m_filtered = false;
    m_storedCount = storedCount;
    m_rows.clear();
}

void VisibleRows::showOnly(std::vector<int> storedRows)
{
    m_filtered = true;
    m_rows = std::move(storedRows);
}

int VisibleRows::visibleRow(int stored) const
{
    if (!m_filtered)
        return stored >= 0 && stored < m_storedCount ? stored : -1;
    // The binary search depends on m_rows staying ascending.
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), stored);
    return it != m_rows.end() && *it == stored ? int(it - m_rows.begin()) : -1;
}

void VisibleRows::inserted(int stored, int visible)
{
    ++m_storedCount;
    if (!m_filtered)
        return;
    // E.g. visible {1, 4}, and a row stored at 2 shown at visible 1: 4 shifts to 5, then 2 is
    // inserted, giving {1, 2, 5}.
    for (int &row : m_rows) {
        if (row >= stored)
            ++row;
    }
    m_rows.insert(m_rows.begin() + visible, stored);
}

int VisibleRows::removed(int stored)
{
    --m_storedCount;
    if (!m_filtered)
        return stored;
    const int visible = visibleRow(stored);
    if (visible >= 0)
        m_rows.erase(m_rows.begin() + visible);
    for (int &row : m_rows) {
        if (row > stored)
            --row;
    }
    return visible;
}

void VisibleRows::appended(int stored, bool shown)
{
    ++m_storedCount;
    if (m_filtered && shown)
        m_rows.push_back(stored);
}

} // namespace fb
