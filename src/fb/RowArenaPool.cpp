#include "RowArenaPool.h"

#include <cstdlib>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace fb {

RowArenaPool::~RowArenaPool()
{
    for (const Kept &kept : m_kept)
        std::free(kept.chunk);
}

RowArenaPool &RowArenaPool::shared()
{
    // Never destroyed: arenas of static objects may still give chunks back
    // while the program ends.
    static auto *pool = new RowArenaPool;
    return *pool;
}

void RowArenaPool::give(char *chunk, size_t bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_keptBytes + bytes <= m_capacity) {
#if defined(Q_OS_LINUX) && defined(MADV_FREE)
            // The pages stay mapped: reused before the kernel wants them, they
            // cost nothing; taken back, they come again as zeroed pages.
            madvise(chunk, bytes, MADV_FREE);
#endif
            m_kept.push_back({chunk, bytes});
            m_keptBytes += bytes;
            return;
        }
    }
    std::free(chunk);
}

char *RowArenaPool::take(size_t bytes, size_t &size)
{
    const std::lock_guard lock(m_mutex);
    for (auto kept = m_kept.rbegin(); kept != m_kept.rend(); ++kept) {
        if (kept->bytes < bytes)
            continue;
        char *chunk = kept->chunk;
        size = kept->bytes;
        m_keptBytes -= size;
        m_kept.erase(std::next(kept).base());
        return chunk;
    }
    return nullptr;
}

qint64 RowArenaPool::keptBytes() const
{
    const std::lock_guard lock(m_mutex);
    return qint64(m_keptBytes);
}

} // namespace fb
