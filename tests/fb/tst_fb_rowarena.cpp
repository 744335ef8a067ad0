/*
 * Tests RowArena and its chunk pool. The pool keeps given chunks up to a byte capacity and hands
 * back one no smaller than asked for. A dropped arena's large chunks go to the shared pool, where
 * the next large arena picks them up again. The fill helper writes rows by reserve then commit and
 * records each address where a row does not follow the one before, which marks a new chunk. The
 * shared pool lives across tests, so checks compare its kept bytes before and after.
 */
#include "fb/RowArena.h"
#include "fb/RowArenaPool.h"

#include <QTest>

#include <cstdlib>
#include <cstring>
#include <set>

using namespace fb;

namespace {

constexpr size_t Megabyte = 1024 * 1024;

char *newChunk(size_t bytes)
{
    return static_cast<char *>(std::malloc(bytes));
}

// Fills an arena with `rows` rows of `rowBytes` each, every row written
// through, and returns where each of its chunks begins.
std::set<const char *> fill(RowArena &arena, int rows, size_t rowBytes)
{
    std::set<const char *> starts;
    const char *expected = nullptr;
    for (int row = 0; row < rows; ++row) {
        char *at = arena.reserve(rowBytes);
        // expected starts null, so the first row always counts as a chunk start.
        if (at != expected)
            starts.insert(at);
        std::memset(at, row & 0xFF, rowBytes);
        arena.commit(rowBytes);
        expected = at + rowBytes;
    }
    return starts;
}

} // namespace

class TestRowArena : public QObject
{
    Q_OBJECT
private slots:
    void poolHandsBackAChunkThatFits();
    void poolFreesWhatGoesBeyondItsCapacity();
    void droppedArenaMemoryServesTheNextLargeArena();
    void smallArenaTakesNoKeptChunk();
};

void TestRowArena::poolHandsBackAChunkThatFits()
{
    RowArenaPool pool;
    char *chunk = newChunk(8 * Megabyte);
    pool.give(chunk, 8 * Megabyte);
    size_t size = 0;
    // 8 MB can't serve 16 MB. The 2 MB request then gets the whole chunk, reported as 8 MB, and
    // that empties the pool.
    QCOMPARE(pool.take(16 * Megabyte, size), nullptr);
    QCOMPARE(pool.take(2 * Megabyte, size), chunk);
    QCOMPARE(size, 8 * Megabyte);
    QCOMPARE(pool.keptBytes(), 0);
    QCOMPARE(pool.take(2 * Megabyte, size), nullptr);
    std::free(chunk);
}

void TestRowArena::poolFreesWhatGoesBeyondItsCapacity()
{
    // With 10 MB of room, a second 8 MB chunk would make 16 MB, so only the first is kept.
    RowArenaPool pool(10 * Megabyte);
    char *first = newChunk(8 * Megabyte);
    pool.give(first, 8 * Megabyte);
    pool.give(newChunk(8 * Megabyte), 8 * Megabyte); // freed at once
    QCOMPARE(pool.keptBytes(), qint64(8 * Megabyte));
    size_t size = 0;
    QCOMPARE(pool.take(8 * Megabyte, size), first);
    QCOMPARE(pool.take(8 * Megabyte, size), nullptr);
    std::free(first);
}

// A list that reloads drops one arena and fills the next: the large chunks
// of the first must be the memory of the second, not fresh pages.
void TestRowArena::droppedArenaMemoryServesTheNextLargeArena()
{
    RowArenaPool &pool = RowArenaPool::shared();
    const qint64 keptBefore = pool.keptBytes();
    std::set<const char *> firstChunks;
    {
        RowArena first;
        firstChunks = fill(first, 40'000, 1000);
    }
    const qint64 keptAfterDrop = pool.keptBytes();
    // 40,000 rows of 1000 bytes are about 38 MB, so most of it must return to the pool when the
    // arena goes out of scope.
    QVERIFY(keptAfterDrop - keptBefore >= qint64(30 * Megabyte));

    RowArena second;
    const std::set<const char *> secondChunks = fill(second, 40'000, 1000);
    QVERIFY(pool.keptBytes() <= keptAfterDrop - qint64(30 * Megabyte));
    int reused = 0;
    for (const char *start : secondChunks)
        reused += int(firstChunks.count(start));
    QVERIFY2(reused >= 3, qPrintable(QStringLiteral("%1 of %2 chunks reused").arg(reused).arg(secondChunks.size())));
}

void TestRowArena::smallArenaTakesNoKeptChunk()
{
    {
        RowArena large;
        fill(large, 20'000, 1000);
    }
    const qint64 kept = RowArenaPool::shared().keptBytes();
    QVERIFY(kept > 0);
    RowArena small;
    fill(small, 10, 100);
    QCOMPARE(RowArenaPool::shared().keptBytes(), kept);
    QVERIFY(small.allocatedBytes() < qint64(Megabyte));
}

QTEST_GUILESS_MAIN(TestRowArena)
#include "tst_fb_rowarena.moc"
