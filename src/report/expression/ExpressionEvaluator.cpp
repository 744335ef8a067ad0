/*
 * Evaluates a compiled expression tree by recursing over node kinds. Fields, variables and system
 * values are read from the evaluation context. Operators and function calls receive operands that
 * have already been evaluated. Aggregate nodes only report the result held by their aggregate.
 * Unknown names raise a ReportExpressionError here.
 */
#include "ExpressionEvaluator.h"

#include "ReportAggregate.h"
#include "ReportDataSource.h"
#include "ReportEvaluationContext.h"
#include "ReportExpressionError.h"
#include "ReportFunction.h"
#include "ReportOperators.h"
#include "ReportValueConversion.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

QVariant fieldValue(const ExpressionNode &node, const ReportEvaluationContext &context)
{
    // The lookups use the keys made at parse time, while the messages quote the names as written.
    const ReportDataSource *source = context.dataSource(node.datasetKey);
    if (!source)
        throw ReportExpressionError(u"Bilinmeyen veri kümesi: %1"_s.arg(node.dataset));
    const int index = source->fieldIndex(node.nameKey);
    if (index < 0)
        throw ReportExpressionError(u"Bilinmeyen alan: %1.\"%2\""_s.arg(node.dataset, node.name));
    return source->value(index);
}

QVariant systemValue(SystemVariable variable, const ReportEvaluationContext &context)
{
    const ReportSystemValues &system = context.system();
    switch (variable) {
    case SystemVariable::Date:
        return system.date;
    case SystemVariable::Time:
        return system.time;
    case SystemVariable::Page:
        return system.page;
    case SystemVariable::TotalPages:
        return system.totalPages;
    case SystemVariable::Line:
        return system.line;
    }
    return {};
}

QVariant logical(const ExpressionNode &node, const ReportEvaluationContext &context)
{
    // Both sides are reduced to booleans, so and/or yields a boolean, never the operand's own
    // value.
    const bool left = ReportValueConversion::toBoolean(ExpressionEvaluator::evaluate(*node.children[0], context));
    // For and, a false left side decides the result; for or, a true one does. Only otherwise is
    // the right side evaluated, so "false and X" returns false without touching X.
    if (node.op == ExpressionOperator::And ? !left : left)
        return left;
    return ReportValueConversion::toBoolean(ExpressionEvaluator::evaluate(*node.children[1], context));
}

} // namespace

QVariant ExpressionEvaluator::evaluate(const ExpressionNode &node, const ReportEvaluationContext &context)
{
    switch (node.kind) {
    case ExpressionNode::Kind::Literal:
        return node.literal;
    case ExpressionNode::Kind::Field:
        return fieldValue(node, context);
    case ExpressionNode::Kind::Variable: {
        std::optional<QVariant> value = context.variable(node.name);
        if (!value)
            throw ReportExpressionError(u"Bilinmeyen değişken: %1"_s.arg(node.name));
        return *std::move(value);
    }
    case ExpressionNode::Kind::System:
        return systemValue(node.systemVariable, context);
    case ExpressionNode::Kind::Unary:
        return ReportOperators::unary(node.op, evaluate(*node.children[0], context));
    case ExpressionNode::Kind::Binary: {
        if (node.op == ExpressionOperator::And || node.op == ExpressionOperator::Or)
            return logical(node, context);
        // Left first, so that the first fault of a row is the one reported.
        const QVariant left = evaluate(*node.children[0], context);
        return ReportOperators::binary(node.op, left, evaluate(*node.children[1], context));
    }
    case ExpressionNode::Kind::Condition: {
        const bool holds = ReportValueConversion::toBoolean(evaluate(*node.children[0], context));
        // Only the chosen branch is evaluated: children[1] when the condition holds, children[2]
        // otherwise.
        return evaluate(*node.children[holds ? 1 : 2], context);
    }
    case ExpressionNode::Kind::Call: {
        // Unlike IIF, a call evaluates every argument, left to right, before the function runs.
        QVariantList arguments;
        arguments.reserve(qsizetype(node.children.size()));
        for (const auto &child : node.children)
            arguments.append(evaluate(*child, context));
        return node.function->call(arguments);
    }
    case ExpressionNode::Kind::Aggregate:
        // No children are evaluated here. The aggregate keeps its argument expression apart from
        // the tree, and its result() is returned as it stands.
        return node.aggregate->result();
    }
    return {};
}
