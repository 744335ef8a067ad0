#pragma once

#include "DuePeriod.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace fb { class Dataset; }

// The conditions the due list's filter menu sets: at most one due-date
// period and any paid-flag conditions, all joined with AND. They go into the
// list's select statement as fixed clauses with parameters, so the database
// hands over only the notes that pass and the dataset holds exactly the rows
// the list shows: a visit reads today's notes, not every note of the company.
class DueListConditions
{
public:
    void clear();
    void setPeriod(DuePeriod period); // replaces an earlier period
    void addPaidFlag(int paid);       // 1 paid, 0 unpaid; added to what is there

    std::optional<DuePeriod> period() const { return m_period; }
    const QList<int> &paidFlags() const { return m_paidFlags; }
    bool isEmpty() const { return !m_period && m_paidFlags.isEmpty(); }

    // The debtor-note list with these conditions, and the parameter values
    // they take on `today`.
    QString selectSql() const;
    QList<QPair<QString, QVariant>> parameters(QDate today, Qt::DayOfWeek firstDayOfWeek) const;

    // Closes `dataset`, gives it the statement and parameters for `today` and
    // opens it. Throws fb::Error when the database refuses.
    void reopen(fb::Dataset &dataset, QDate today, Qt::DayOfWeek firstDayOfWeek) const;

private:
    std::optional<DuePeriod> m_period;
    QList<int> m_paidFlags;
};
