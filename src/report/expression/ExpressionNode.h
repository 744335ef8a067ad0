#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class ReportAggregate;
struct ReportFunction;

enum class ExpressionOperator {
    Add, Subtract, Multiply, Divide, IntegerDivide, Modulo,
    Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual,
    And, Or, Not, Negate,
};

enum class SystemVariable { Date, Time, Page, TotalPages, Line };

// One step of a compiled expression. Names are kept twice: as written, for
// messages, and as ReportNameKey keys, so that evaluation compares no text.
struct ExpressionNode
{
    enum class Kind {
        Literal,        // literal
        Field,          // dataset + name, datasetKey + nameKey
        Variable,       // name
        System,         // systemVariable
        Unary,          // op, children[0]
        Binary,         // op, children[0..1]
        Condition,      // IIF: children[0] ? children[1] : children[2]
        Call,           // function, children = arguments
        Aggregate,      // aggregate (owned by the compiled expression)
    };

    Kind kind = Kind::Literal;
    QVariant literal;
    QString dataset;
    QString name;
    QString datasetKey;
    QString nameKey;
    ExpressionOperator op = ExpressionOperator::Add;
    SystemVariable systemVariable = SystemVariable::Date;
    const ReportFunction *function = nullptr;
    ReportAggregate *aggregate = nullptr;
    std::vector<std::unique_ptr<ExpressionNode>> children;
    int depth = 1; // levels of this subtree
};
