/*
 * Accumulates one aggregate over rows: accumulate evaluates the argument for the current row and
 * passes non-null values to add, which keeps the running sum, minimum or maximum in m_total and
 * counts values in m_count. result derives the value from these unless showFinal has fixed one,
 * and reset clears all three.
 */
#include "ReportAggregate.h"

#include "ExpressionEvaluator.h"
#include "ReportOperators.h"
#include "ReportValueConversion.h"

ReportAggregate::ReportAggregate(Kind kind, std::unique_ptr<ExpressionNode> argument, const QString &bandName,
                                 int flags)
    : m_kind(kind)
    , m_argument(std::move(argument))
    , m_bandName(bandName)
    , m_flags(flags)
{
}

void ReportAggregate::accumulate(const ReportEvaluationContext &context)
{
    // COUNT counts every row without evaluating anything, as it has no argument.
    if (m_kind == Kind::Count) {
        ++m_count;
        return;
    }
    const QVariant value = ExpressionEvaluator::evaluate(*m_argument, context);
    if (value.isNull())
        return;
    const bool summed = m_kind == Kind::Sum || m_kind == Kind::Average;
    // A value that is not a number, such as a text, is converted before it is summed.
    if (summed && !ReportValueConversion::isNumber(value))
        add(ReportValueConversion::toNumber(value)); // "+" would join texts
    else
        add(value);
}

void ReportAggregate::add(const QVariant &value)
{
    ++m_count;
    // The first value becomes the total as it stands, so MIN and MAX need no starting bound.
    if (m_count == 1) {
        m_total = value;
        return;
    }
    switch (m_kind) {
    case Kind::Sum:
    case Kind::Average:
        m_total = ReportOperators::binary(ExpressionOperator::Add, m_total, value);
        break;
    case Kind::Minimum:
        if (ReportOperators::compare(value, m_total) < 0)
            m_total = value;
        break;
    case Kind::Maximum:
        if (ReportOperators::compare(value, m_total) > 0)
            m_total = value;
        break;
    case Kind::Count:
        break;
    }
}

void ReportAggregate::reset()
{
    m_count = 0;
    m_total.clear();
    m_final.reset();
}

QVariant ReportAggregate::result() const
{
    if (m_final)
        return *m_final;
    switch (m_kind) {
    case Kind::Count:
        return m_count;
    case Kind::Sum:
        return m_count == 0 ? QVariant(qint64(0)) : m_total;
    case Kind::Average:
        // The converted total is divided by the count of non-null values: rows 1, null, 5 give 6 /
        // 2 = 3.
        return m_count == 0 ? 0.0 : ReportValueConversion::toNumber(m_total) / double(m_count);
    default:
        // MIN and MAX of no values return the cleared, null total.
        return m_total;
    }
}
