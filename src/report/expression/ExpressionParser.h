#pragma once

#include "ExpressionNode.h"
#include "ReportAggregate.h"

#include <QString>

#include <memory>
#include <vector>

// Builds the tree of one expression. Precedence, loosest first: or; and;
// not; comparisons (= <> < > <= >=); + -; * / mod; unary minus; then
// literals, fields, variables, calls and parentheses (square brackets group
// like parentheses). Function names are checked here, so a misspelt one
// fails when the template is compiled, not on the first row.
class ExpressionParser
{
public:
    // Aggregates found in the expression are appended to `aggregates`; the
    // tree points at them. Throws ReportExpressionError for a syntax error
    // and an unknown function, naming it.
    static std::unique_ptr<ExpressionNode> parse(const QString &expression,
                                                 std::vector<std::unique_ptr<ReportAggregate>> &aggregates);
};
