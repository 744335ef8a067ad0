/*
 * Gives the half-open date range of each DuePeriod as seen on a given day. Weeks start on a chosen
 * weekday; months and years start on their first day.
 */
#include "DuePeriod.h"

namespace {

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

QDate firstOfYear(QDate day)
{
    return QDate(day.year(), 1, 1);
}

} // namespace

QDate firstDayOfWeek(QDate today, Qt::DayOfWeek firstDay)
{
    // Example: with today a Wednesday (3) and Monday (1) first, (3-1+7)%7 = 2, so the week began
    // two days back. A Sunday (7) with Monday first gives 6. The +7 keeps the left operand
    // non-negative.
    const int daysSinceFirst = (today.dayOfWeek() - firstDay + 7) % 7;
    return today.addDays(-daysSinceFirst);
}

DueDateRange dueDateRange(DuePeriod period, QDate today, Qt::DayOfWeek firstDay)
{
    switch (period) {
    case DuePeriod::Yesterday:
        // until is exclusive, so yesterday's range ends at today.
        return {today.addDays(-1), today};
    case DuePeriod::Today:
        return {today, today.addDays(1)};
    case DuePeriod::Tomorrow:
        return {today.addDays(1), today.addDays(2)};
    case DuePeriod::ThisWeek: {
        const QDate week = firstDayOfWeek(today, firstDay);
        return {week, week.addDays(7)};
    }
    case DuePeriod::NextWeek: {
        const QDate week = firstDayOfWeek(today, firstDay);
        return {week.addDays(7), week.addDays(14)};
    }
    case DuePeriod::ThisMonth: {
        const QDate month = firstOfMonth(today);
        return {month, month.addMonths(1)};
    }
    case DuePeriod::NextMonth: {
        // Adding a month to the first of a month lands on another first; a December first moves to
        // January first of the next year.
        const QDate month = firstOfMonth(today).addMonths(1);
        return {month, month.addMonths(1)};
    }
    case DuePeriod::ThisYear: {
        const QDate year = firstOfYear(today);
        return {year, year.addYears(1)};
    }
    case DuePeriod::NextYear: {
        const QDate year = firstOfYear(today).addYears(1);
        return {year, year.addYears(1)};
    }
    }
    // Reached only for a value outside the enum; it gives two null dates.
    return {};
}
