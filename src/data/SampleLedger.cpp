/*
 * Plans the sample notes and collections as plain values before any row is written. plan draws the
 * series first and the collections after them, so each collection can be placed against a planned
 * series. Both lists are then stably sorted by date, so numbering in list order follows time. All
 * values come from the one SampleRandom passed in, so the order of the draws fixes what a seed
 * gives, and moving or adding a draw changes every later value.
 */
#include "SampleLedger.h"

#include "SampleRandom.h"

#include <algorithm>

namespace {

// below(DaysBack + 1) gives 0 to 730 days back, so both today and the day exactly two years ago
// can be drawn.
constexpr int DaysBack = 730;
// Amounts are kept in cents, and this is the number of cents in a lira.
constexpr qint64 Lira = 100;

// below(10) gives 0 to 9: thirty percent single notes, thirty percent 2 to 6, thirty percent 7 to
// 12, and ten percent 13 to 24.
int seriesLength(SampleRandom &random)
{
    const int kind = random.below(10);
    if (kind < 3)
        return 1;
    if (kind < 6)
        return random.between(2, 6);
    if (kind < 9)
        return random.between(7, 12);
    return random.between(13, 24);
}

QList<int> debtorsWithNotes(SampleRandom &random, int debtors)
{
    QList<int> chosen;
    for (int debtor = 0; debtor < debtors; ++debtor) {
        if (random.chance(85))
            chosen += debtor;
    }
    // With debtors but none chosen by the 85 percent draw, one random debtor is forced in, so
    // planned notes always have a debtor.
    if (chosen.isEmpty() && debtors > 0)
        chosen += random.below(debtors);
    return chosen;
}

} // namespace

QDate SampleLedger::Series::dueDate(int index) const
{
    return count == 1 ? recorded.addDays(singleDueDays) : recorded.addMonths(index + 1);
}

qint64 SampleLedger::Series::noteCents(int index) const
{
    // Rounds the share to the nearest cent, for example total 10000 over 3: each = 10001 / 3 =
    // 3333, and the last = 10000 - 6666 = 3334.
    const qint64 each = (totalCents + count / 2) / count;
    return index < count - 1 ? each : totalCents - each * (count - 1);
}

SampleLedger SampleLedger::plan(SampleRandom &random, int debtors, int notes, int collections,
                                const QDate &today)
{
    SampleLedger ledger;
    ledger.planSeries(random, debtors, notes, today);
    ledger.planCollections(random, debtors, collections, today);
    return ledger;
}

void SampleLedger::planSeries(SampleRandom &random, int debtors, int notes, const QDate &today)
{
    const QList<int> active = debtorsWithNotes(random, debtors);
    if (active.isEmpty())
        return;
    // The last series is cut to the notes still remaining, so exactly `notes` notes are planned.
    // With zero or fewer, no series is made.
    for (int remaining = notes; remaining > 0;) {
        Series series;
        series.debtor = active.at(random.below(static_cast<int>(active.size())));
        series.count = std::min(seriesLength(random), remaining);
        series.recorded = today.addDays(-random.below(DaysBack + 1));
        // Single notes in steps of 10 lira; a series total in steps of 50 lira,
        // whose instalments (250 to 25.000 lira each) may gain kuruş.
        series.totalCents = series.count == 1
                                ? qint64(random.between(25, 2500)) * 10 * Lira
                                : qint64(random.between(5 * series.count, 500 * series.count)) * 50 * Lira;
        series.singleDueDays = random.between(15, 365);
        m_series += series;
        m_noteCount += series.count;
        remaining -= series.count;
    }
    // Stable, so series of the same day keep their draw order and a seed always numbers them
    // alike.
    std::stable_sort(m_series.begin(), m_series.end(),
                     [](const Series &a, const Series &b) { return a.recorded < b.recorded; });
}

void SampleLedger::planCollections(SampleRandom &random, int debtors, int collections,
                                   const QDate &today)
{
    if (debtors <= 0)
        return;
    for (int i = 0; i < collections; ++i) {
        Collection collection;
        // Without series there is no note to pay, so the payment is free: 250 to 5000 lira in
        // steps of 50.
        if (m_series.isEmpty()) {
            collection.debtor = random.below(debtors);
            collection.date = today.addDays(-random.below(DaysBack + 1));
            collection.cents = qint64(random.between(5, 100)) * 50 * Lira;
        } else {
            // A payment against one of the debtor's series, between its record
            // date and its last due date, never in the future.
            const Series &series = m_series.at(random.below(static_cast<int>(m_series.size())));
            // recorded lies on or before today and every due date after recorded, so daysTo(last)
            // is never negative.
            const QDate last = std::min(today, series.dueDate(series.count - 1));
            collection.debtor = series.debtor;
            collection.date = series.recorded.addDays(random.below(
                static_cast<int>(series.recorded.daysTo(last)) + 1));
            const qint64 instalment = series.noteCents(0);
            // Eighty percent pay one instalment. The rest pay half of it, floored to 50 lira steps
            // and at least 50 lira: 120000 cents gives 60000, and 7000 cents gives 5000.
            collection.cents = random.chance(80)
                                   ? instalment
                                   : std::max<qint64>(50 * Lira, instalment / 2 / (50 * Lira) * 50 * Lira);
        }
        m_collections += collection;
    }
    std::stable_sort(m_collections.begin(), m_collections.end(),
                     [](const Collection &a, const Collection &b) { return a.date < b.date; });
}
