#pragma once

#include "ExpressionNode.h"

#include <QVariant>

class ReportEvaluationContext;

// Evaluates a compiled expression tree against the current rows. IIF
// evaluates only the branch it takes, and "and"/"or" stop as soon as the
// result is known, so a guard such as IIF(<Fr_R1."ADET"> = 0, 0,
// <Fr_R1."TOPLAM"> / <Fr_R1."ADET">) never divides by zero.
class ExpressionEvaluator
{
public:
    // Throws ReportExpressionError naming an unknown dataset, field or
    // variable, and for values the operators and functions cannot take.
    static QVariant evaluate(const ExpressionNode &node, const ReportEvaluationContext &context);
};
