#pragma once

#include <QtGlobal>
#include <vector>

namespace fb {

// Memory for packed rows, taken in large chunks so that loading a million
// rows makes a few hundred allocations, not a million. Rows are never freed
// one by one; the whole arena is dropped at once, its large chunks kept in
// RowArenaPool::shared() for the next arena that grows large.
class RowArena
{
public:
    RowArena() = default;
    ~RowArena();
    RowArena(const RowArena &) = delete;
    RowArena &operator=(const RowArena &) = delete;

    // Room for at least `bytes`, 2-byte aligned; nothing is taken until commit().
    char *reserve(size_t bytes);
    void commit(size_t bytes); // takes the first `bytes` of the last reservation
    void clear();
    qint64 allocatedBytes() const { return m_allocated; }

private:
    struct Chunk
    {
        char *memory;
        size_t bytes;
    };
    static Chunk allocate(size_t bytes);

    std::vector<Chunk> m_chunks;
    char *m_free = nullptr;
    size_t m_left = 0;
    qint64 m_allocated = 0;
};

} // namespace fb
