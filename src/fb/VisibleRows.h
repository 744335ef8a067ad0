#pragma once

#include <cstddef>
#include <vector>

namespace fb {

// Which stored rows a dataset shows, in order: all of them, or those a
// filter admitted (plus rows added since). Maps visible positions to stored
// row indexes and keeps the map right while rows come and go.
class VisibleRows
{
public:
    void showAll(int storedCount);
    void showOnly(std::vector<int> storedRows); // ascending

    int count() const { return m_filtered ? int(m_rows.size()) : m_storedCount; }
    int storedRow(int visible) const { return m_filtered ? m_rows[std::size_t(visible)] : visible; }
    int visibleRow(int stored) const; // -1 when hidden

    // A row was stored at `stored` and is shown at `visible`.
    void inserted(int stored, int visible);
    // The row stored at `stored` is gone; returns where it was shown, or -1.
    int removed(int stored);
    // A row was stored after every other one; `shown` says whether the
    // filter admits it (ignored while every row is shown).
    void appended(int stored, bool shown);

private:
    bool m_filtered = false;
    int m_storedCount = 0;
    std::vector<int> m_rows;
};

} // namespace fb
