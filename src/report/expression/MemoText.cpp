/*
 * Compiles a memo's text into an ordered list of parts, each either literal text or a compiled
 * expression, and prints them by joining their texts. compile finds each bracketed expression with
 * closingBracket and gathers the characters between expressions into literal parts; evaluate,
 * pageCountUse and evaluateAroundPageCount then walk the parts in order. The last two let a caller
 * put the total page count in after the rest of the text is known.
 */
#include "MemoText.h"

#include "ReportDisplayFormatter.h"

#include <utility>

namespace {

// Where the bracket opened at `open` closes, -1 when it never does.
qsizetype closingBracket(const QString &text, qsizetype open)
{
    // Depth starts at 0 because the loop counts the bracket at `open` itself; for "[a[b]]" it goes
    // 1, 2, 1, 0 and returns the last index.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\'') {
            // A quoted text: '' stands for a quote and is read as two quotes.
            const qsizetype close = text.indexOf(u'\'', i + 1);
            // A quote that never closes makes the bracket count as never closing, so it and the
            // rest print as literal text.
            if (close < 0)
                return -1;
            i = close;
        } else if (c == u'[') {
            ++depth;
        } else if (c == u']' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

MemoText MemoText::compile(const QString &text)
{
    MemoText memo;
    QString pending;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype close = text.at(i) == u'[' ? closingBracket(text, i) : -1;
        // A close of -1 (no bracket, or one that never closes) and a close at i + 1 (an empty
        // "[]") both copy just this character as literal text, so the characters after it are
        // tried again.
        if (close <= i + 1) {
            pending += text.at(i++);
            continue;
        }
        // std::exchange hands the gathered text to the part and leaves pending empty for the next
        // run.
        if (!pending.isEmpty())
            memo.m_parts.push_back({std::exchange(pending, {}), nullptr});
        // The expression is everything between the brackets, without them; a compile error
        // propagates and no memo is returned.
        auto expression = std::make_unique<ReportExpression>(ReportExpression::compile(text.mid(i + 1, close - i - 1)));
        memo.m_parts.push_back({{}, std::move(expression)});
        i = close + 1;
    }
    if (!pending.isEmpty())
        memo.m_parts.push_back({pending, nullptr});
    return memo;
}

MemoText MemoText::literal(const QString &text)
{
    MemoText memo;
    if (!text.isEmpty())
        memo.m_parts.push_back({text, nullptr});
    return memo;
}

QString MemoText::evaluate(const ReportEvaluationContext &context, const ReportDisplayFormat &displayFormat) const
{
    QString out;
    for (const Part &part : m_parts) {
        if (part.expression)
            out += ReportDisplayFormatter::format(part.expression->evaluate(context), displayFormat);
        else
            out += part.text;
    }
    return out;
}

MemoText::PageCountUse MemoText::pageCountUse() const
{
    PageCountUse use = PageCountUse::None;
    for (const Part &part : m_parts) {
        if (!part.expression || !part.expression->mayReadTotalPages())
            continue;
        // Any page-count read other than the bare TotalPages variable makes the whole text
        // Computed at once; Bare comes back only when every such read is bare.
        if (!part.expression->isSystemVariable(SystemVariable::TotalPages))
            return PageCountUse::Computed;
        use = PageCountUse::Bare;
    }
    return use;
}

QStringList MemoText::evaluateAroundPageCount(const ReportEvaluationContext &context,
                                              const ReportDisplayFormat &displayFormat) const
{
    // Starts with one empty piece and opens a new one at each bare count, so n counts give n + 1
    // pieces, the last empty when the text ends with a count.
    QStringList pieces(1);
    for (const Part &part : m_parts) {
        if (part.expression && part.expression->isSystemVariable(SystemVariable::TotalPages))
            pieces.append(QString());
        else if (part.expression)
            pieces.last() += ReportDisplayFormatter::format(part.expression->evaluate(context), displayFormat);
        else
            pieces.last() += part.text;
    }
    return pieces;
}

const ReportExpression *MemoText::singleExpression() const
{
    // A memo that is one literal also has one part, but its null expression makes this return
    // null.
    return m_parts.size() == 1 ? m_parts.front().expression.get() : nullptr;
}

QList<ReportAggregate *> MemoText::aggregates() const
{
    QList<ReportAggregate *> list;
    for (const Part &part : m_parts) {
        if (part.expression)
            list += part.expression->aggregates();
    }
    return list;
}
