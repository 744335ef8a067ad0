#pragma once

#include "ExpressionNode.h"

#include <QVariant>

// The arithmetic and comparisons of expressions. "+" joins texts when either
// side is a text; integers stay integers under + - *, div and mod, "/" always
// divides exactly; a date plus or minus a number of days is a date, and a
// date minus a date the days between. Division, div and mod by zero raise a
// ReportExpressionError. Comparisons take numbers by value, texts by
// character code, dates in time order; a text met with a number or a date is
// read as one when it can be ("12,5" = 12.5), else compared as text; null
// equals 0 and the empty text.
class ReportOperators
{
public:
    static QVariant binary(ExpressionOperator op, const QVariant &left, const QVariant &right);
    static QVariant unary(ExpressionOperator op, const QVariant &operand);
    // Negative, zero or positive as `left` sorts before, with or after `right`.
    static int compare(const QVariant &left, const QVariant &right);
};
