#pragma once

#include "ReportDisplayFormat.h"
#include "ReportExpression.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ReportEvaluationContext;

// A memo's text compiled for printing: literal text with expressions in
// square brackets. Brackets nest inside an expression ("[IIF([a] > 0, 1,
// 2)]", "[[Date]]") and a bracket inside a quoted text does not count; a
// bracket that never closes, and an empty "[]", print as they stand.
class MemoText
{
public:
    // Throws ReportExpressionError for the first expression that does not
    // compile.
    static MemoText compile(const QString &text);
    // The text printed as it stands, as a memo without expressions has it.
    static MemoText literal(const QString &text);

    // Every expression's value written through the display format (which
    // touches only values of its own kind). Throws ReportExpressionError.
    QString evaluate(const ReportEvaluationContext &context, const ReportDisplayFormat &displayFormat = {}) const;

    // The expression when the text is one bracketed expression and nothing
    // else, so the engine can use the value itself (hide zeros, pictures).
    const ReportExpression *singleExpression() const;
    QList<ReportAggregate *> aggregates() const;

    // How the text reads the report's page count.
    enum class PageCountUse {
        None,
        Bare,    // only as "[TotalPages#]" on its own: the number can be put in later
        Computed // inside a larger expression: the count must be known first
    };
    PageCountUse pageCountUse() const;
    // The text evaluated with every bare page count left out: the pieces
    // between them, one more than there are counts. Joined with the count
    // written through the display format they make evaluate()'s text.
    QStringList evaluateAroundPageCount(const ReportEvaluationContext &context,
                                        const ReportDisplayFormat &displayFormat = {}) const;

private:
    struct Part
    {
        QString text; // the literal, when no expression
        std::unique_ptr<ReportExpression> expression;
    };

    std::vector<Part> m_parts;
};
