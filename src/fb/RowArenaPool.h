#pragma once

#include <QtGlobal>

#include <cstddef>
#include <mutex>
#include <vector>

namespace fb {

// Large row chunks that dropped arenas leave behind, for the next arena that
// grows large. A list that reloads (every visit of a tab, a new filter in its
// statement) would otherwise hand its memory back to the system and fault in
// as much fresh memory, which the kernel zeroes page by page: for a million
// rows that costs more than packing them. Kept chunks are marked lazily free,
// so the kernel may still take them back when it runs short; the pool holds
// at most `capacity` bytes and frees what comes beyond.
class RowArenaPool
{
public:
    static constexpr size_t DefaultCapacity = size_t(1) << 30;

    explicit RowArenaPool(size_t capacity = DefaultCapacity) : m_capacity(capacity) {}
    ~RowArenaPool();
    RowArenaPool(const RowArenaPool &) = delete;
    RowArenaPool &operator=(const RowArenaPool &) = delete;

    static RowArenaPool &shared();

    // Takes ownership of a chunk from std::malloc/std::aligned_alloc.
    void give(char *chunk, size_t bytes);
    // A kept chunk of at least `bytes`, with its size; nullptr when none fits.
    char *take(size_t bytes, size_t &size);

    qint64 keptBytes() const;

private:
    struct Kept
    {
        char *chunk;
        size_t bytes;
    };

    mutable std::mutex m_mutex;
    std::vector<Kept> m_kept;
    size_t m_keptBytes = 0;
    size_t m_capacity;
};

} // namespace fb
