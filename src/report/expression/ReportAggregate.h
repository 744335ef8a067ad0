#pragma once

#include "ExpressionNode.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class ReportEvaluationContext;

// One SUM/COUNT/AVG/MIN/MAX of a memo, written SUM(expr[, Band[, flags]])
// or COUNT([Band[, flags]]). The engine feeds it each row of the band it
// names (the memo's own data band when none is named), reads it where the
// memo prints, and resets it where the band's totals start over. Nulls are
// left out; an empty SUM, COUNT or AVG is 0, an empty MIN or MAX is null.
class ReportAggregate
{
public:
    enum class Kind { Sum, Count, Average, Minimum, Maximum };

    ReportAggregate(Kind kind, std::unique_ptr<ExpressionNode> argument, const QString &bandName, int flags);

    Kind kind() const { return m_kind; }
    QString bandName() const { return m_bandName; }
    // The flags as templates write them: 1 counts rows of hidden bands too,
    // 2 keeps a running total that the engine never resets.
    bool countsHiddenRows() const { return m_flags & 1; }
    bool isRunningTotal() const { return m_flags & 2; }

    // Adds the current row: evaluates the argument, which may raise a
    // ReportExpressionError.
    void accumulate(const ReportEvaluationContext &context);
    // Also forgets a final value shown.
    void reset();
    QVariant result() const;
    // From now until the next reset, the result is `value`: the total a
    // first pass found at the end of the rows, for a memo printed above them.
    void showFinal(const QVariant &value) { m_final = value; }

private:
    void add(const QVariant &value);

    Kind m_kind;
    std::unique_ptr<ExpressionNode> m_argument; // null for COUNT
    QString m_bandName;
    int m_flags;
    qint64 m_count = 0;
    QVariant m_total;
    std::optional<QVariant> m_final;
};
