#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The arithmetic of an instalment plan: how a total is shared among the
// notes and when each note falls due. Amounts are in cents.
namespace InstalmentPlan {

// The longest plan one generation makes.
inline constexpr int maxNoteCount = 600;
// The largest amount a note's NUMERIC(18,2) column holds: 9.999.999.999.999.999,99.
inline constexpr qint64 maxAmountCents = 999'999'999'999'999'999LL;
// More days than lie between the first and the last date a note can carry.
inline constexpr qint64 maxIntervalDays = 3'652'059;

// What a plan is made from. Two equal requests make the same plan.
struct Request
{
    qint64 totalCents = 0;
    int count = 0;
    QDate start;
    std::optional<int> dayOfMonth;
    qint64 intervalDays = 0;

    bool operator==(const Request &) const = default;
};

// `totalCents` shared among `count` (at least 1) notes. Every note but the
// last gets the quotient rounded to the cent, a tie going to the even cent;
// the last note gets that plus what is left over (which may be negative: 200
// in 3 gives 66.67, 66.67, 66.66), so the notes add up to the total exactly.
QList<qint64> splitCents(qint64 totalCents, int count);

// Whether every note of a split carries at least a cent: a total too small
// for its count leaves notes of nothing, and rounding each note up can eat
// the last one whole (333,33 in 600 leaves the last note -2,11).
bool isPayable(const QList<qint64> &notes);

// What was typed into "Her ayın": a day of the month, nothing (blank text
// counts as nothing), or something that is no day at all (not a whole
// number, or below 1). A day past 31 is kept as 31: every month's last day.
struct DayOfMonth
{
    bool valid = true;
    std::optional<int> day;
};
DayOfMonth parseDayOfMonth(const QString &typed);

// The due dates of `count` notes. The first falls due on `first`; with a
// day of the month, each later note falls due on that day of the following
// month, or on the month's last day when the month is shorter; without
// one, `intervalDays` (within ±maxIntervalDays) after the previous note.
QList<QDate> dueDates(QDate first, int count, std::optional<int> dayOfMonth, qint64 intervalDays);

// Whether the database's DATE type holds every date of `dates` (years 1 to 9999).
bool areStorable(const QList<QDate> &dates);

} // namespace InstalmentPlan
