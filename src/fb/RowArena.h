#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

namespace fb {

// Memory for packed rows, taken in large chunks so that loading a million
// rows makes a few hundred allocations, not a million. Rows are never freed
// one by one; the whole arena is dropped at once.
class RowArena
{
public:
    // Room for at least `bytes`, 2-byte aligned; nothing is taken until commit().
    char *reserve(size_t bytes);
    void commit(size_t bytes); // takes the first `bytes` of the last reservation
    void clear();
    qint64 allocatedBytes() const { return m_allocated; }

private:
    struct FreeChunk
    {
        void operator()(char *chunk) const;
    };
    using Chunk = std::unique_ptr<char[], FreeChunk>;
    static Chunk allocate(size_t bytes);

    std::vector<Chunk> m_chunks;
    char *m_free = nullptr;
    size_t m_left = 0;
    qint64 m_allocated = 0;
};

} // namespace fb
