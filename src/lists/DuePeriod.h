#pragma once

#include <QDate>

// The due-date periods of the due list's filter menu, from yesterday to
// next year, and the days each admits.
enum class DuePeriod { Yesterday, Today, Tomorrow, ThisWeek, NextWeek, ThisMonth, NextMonth, ThisYear, NextYear };

// The days of a period: a due date belongs to it when from <= date < until.
struct DueDateRange
{
    QDate from;
    QDate until;

    bool contains(QDate date) const { return date >= from && date < until; }
    bool operator==(const DueDateRange &) const = default;
};

// The days `period` covers as seen on `today`, with weeks starting on
// `firstDayOfWeek` (the locale's; Monday for Turkish).
DueDateRange dueDateRange(DuePeriod period, QDate today, Qt::DayOfWeek firstDayOfWeek);

// The first day of the week that holds `today`.
QDate firstDayOfWeek(QDate today, Qt::DayOfWeek firstDay);
