/*
 * Wraps a parsed expression tree with its source text and the aggregates the parser collected.
 * compile builds all three; evaluate, aggregates and the two checks only read them afterwards.
 */
#include "ReportExpression.h"

#include "ExpressionEvaluator.h"
#include "ExpressionParser.h"
#include "ReportExpressionError.h"

using namespace Qt::StringLiterals;

ReportExpression ReportExpression::compile(const QString &text)
{
    ReportExpression expression;
    expression.m_text = text;
    try {
        expression.m_root = ExpressionParser::parse(text, expression.m_aggregates);
    } catch (const ReportExpressionError &error) {
        // The parser's message is kept, and the whole expression text is appended in brackets so
        // the error shows which template expression failed.
        throw ReportExpressionError(u"%1 — ifade: [%2]"_s.arg(error.message(), text));
    }
    return expression;
}

QVariant ReportExpression::evaluate(const ReportEvaluationContext &context) const
{
    return ExpressionEvaluator::evaluate(*m_root, context);
}

QList<ReportAggregate *> ReportExpression::aggregates() const
{
    QList<ReportAggregate *> list;
    for (const auto &aggregate : m_aggregates)
        list.append(aggregate.get());
    return list;
}

bool ReportExpression::isSystemVariable(SystemVariable variable) const
{
    // Only the root node is checked, so the same variable inside a larger expression does not
    // count.
    return m_root->kind == ExpressionNode::Kind::System && m_root->systemVariable == variable;
}

bool ReportExpression::mayReadTotalPages() const
{
    return m_text.contains(u"TotalPages"_s, Qt::CaseInsensitive);
}
