#pragma once

#include "ExpressionNode.h"
#include "ReportAggregate.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class ReportEvaluationContext;

// One expression compiled once and evaluated for every row: parse errors
// surface when the template is compiled, and evaluation walks a small tree.
class ReportExpression
{
public:
    // Throws ReportExpressionError: syntax errors and unknown functions,
    // with the expression quoted after the description.
    static ReportExpression compile(const QString &text);

    QString text() const { return m_text; }
    // Throws ReportExpressionError naming an unknown dataset, field or
    // variable, or what could not be computed.
    QVariant evaluate(const ReportEvaluationContext &context) const;
    // The SUM/COUNT/AVG/MIN/MAX parts the engine feeds, in written order.
    QList<ReportAggregate *> aggregates() const;
    // The expression is the variable and nothing else.
    bool isSystemVariable(SystemVariable variable) const;
    // Whether the text names the page count anywhere, a quoted text
    // included: saying yes too often only costs a counting pass.
    bool mayReadTotalPages() const;

private:
    ReportExpression() = default;

    QString m_text;
    std::unique_ptr<ExpressionNode> m_root;
    std::vector<std::unique_ptr<ReportAggregate>> m_aggregates;
};
