#include "RowArena.h"

#include "RowArenaPool.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace fb {

namespace {
// Small datasets (a detail with a few rows) stay small; big ones grow to large chunks.
constexpr size_t kFirstChunk = 16 * 1024;
constexpr size_t kLargestChunk = 8 * 1024 * 1024;
// Large chunks sit on huge-page boundaries: touching a million rows' worth of
// fresh memory page by page costs more than packing the rows.
constexpr size_t kHugePage = 2 * 1024 * 1024;
} // namespace

RowArena::~RowArena()
{
    clear();
}

RowArena::Chunk RowArena::allocate(size_t bytes)
{
    const bool huge = bytes >= kHugePage;
    if (huge) {
        bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        size_t kept = 0;
        if (char *memory = RowArenaPool::shared().take(bytes, kept))
            return {memory, kept};
    }
    void *memory = huge ? std::aligned_alloc(kHugePage, bytes) : std::malloc(bytes);
    if (!memory)
        throw std::bad_alloc();
#ifdef Q_OS_LINUX
    if (huge)
        madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    return {static_cast<char *>(memory), bytes};
}

char *RowArena::reserve(size_t bytes)
{
    if (bytes > m_left) {
        const size_t grown = std::clamp(size_t(m_allocated), kFirstChunk, kLargestChunk);
        m_chunks.push_back(allocate(std::max(grown, bytes)));
        m_free = m_chunks.back().memory;
        m_left = m_chunks.back().bytes;
        m_allocated += qint64(m_left);
    }
    return m_free;
}

void RowArena::commit(size_t bytes)
{
    bytes = (bytes + 1) & ~size_t(1);
    m_free += bytes;
    m_left -= std::min(bytes, m_left);
}

void RowArena::clear()
{
    for (const Chunk &chunk : m_chunks) {
        if (chunk.bytes >= kHugePage)
            RowArenaPool::shared().give(chunk.memory, chunk.bytes);
        else
            std::free(chunk.memory);
    }
    m_chunks.clear();
    m_free = nullptr;
    m_left = 0;
    m_allocated = 0;
}

} // namespace fb
