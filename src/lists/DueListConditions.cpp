/*
 * Turns the filter menu's conditions into clauses and named parameters for the debtor-note select,
 * and reopens a dataset with them. selectSql and parameters must agree: both name the paid-flag
 * parameters by position, and a period gives the half-open range between VADE_BAS and VADE_SON.
 */
#include "DueListConditions.h"

#include "data/DebtorNoteListSql.h"
#include "fb/Dataset.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString periodStart = u"VADE_BAS"_s;
const QString periodEnd = u"VADE_SON"_s;

QString paidParameter(qsizetype position)
{
    // Positions count from 0 but names from 1: the second flag added is bound as ODEME_2.
    return u"ODEME_"_s + QString::number(position + 1);
}

} // namespace

void DueListConditions::clear()
{
    m_period.reset();
    m_paidFlags.clear();
}

void DueListConditions::setPeriod(DuePeriod period)
{
    m_period = period;
}

void DueListConditions::addPaidFlag(int paid)
{
    m_paidFlags.append(paid);
}

QString DueListConditions::selectSql() const
{
    QStringList clauses;
    if (m_period) {
        // The bounds are >= from and < until, the same as DueDateRange::contains.
        clauses << u"(SENET_TUTAR.VADE_TARIHI >= :"_s + periodStart + u')'
                << u"(SENET_TUTAR.VADE_TARIHI < :"_s + periodEnd + u')';
    }
    // Flags are joined with AND, so adding both 1 and 0 leaves no note, since ODENDI cannot equal
    // both.
    for (qsizetype position = 0; position < m_paidFlags.size(); ++position)
        clauses << u"(SENET_TUTAR.ODENDI = :"_s + paidParameter(position) + u')';
    // A period keeps few notes, found by the due-date index; without one the
    // list keeps most of the company and comes in name order from the start.
    return DebtorNoteListSql::select(clauses, m_period ? DebtorNoteListSql::Reading::SortFound
                                                       : DebtorNoteListSql::Reading::WalkNameIndex);
}

QList<QPair<QString, QVariant>> DueListConditions::parameters(QDate today, Qt::DayOfWeek firstDayOfWeek) const
{
    QList<QPair<QString, QVariant>> values;
    if (m_period) {
        // Only the period depends on today and the first day of the week; the flag values do not.
        const DueDateRange range = dueDateRange(*m_period, today, firstDayOfWeek);
        values << qMakePair(periodStart, QVariant(range.from)) << qMakePair(periodEnd, QVariant(range.until));
    }
    for (qsizetype position = 0; position < m_paidFlags.size(); ++position)
        values << qMakePair(paidParameter(position), QVariant(m_paidFlags[position]));
    return values;
}

void DueListConditions::reopen(fb::Dataset &dataset, QDate today, Qt::DayOfWeek firstDayOfWeek) const
{
    dataset.close();
    const QString sql = selectSql();
    if (dataset.selectSql() != sql)
        dataset.setSelectSql(sql);
    for (const auto &[name, value] : parameters(today, firstDayOfWeek))
        dataset.setParam(name, value);
    // The dataset is opened again even when the statement is unchanged, so new parameter values
    // take effect.
    dataset.open();
}
