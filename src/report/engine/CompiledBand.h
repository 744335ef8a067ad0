#pragma once

#include "report/expression/MemoText.h"
#include "report/expression/ReportExpression.h"
#include "report/template/ReportBand.h"

#include <QList>

#include <memory>
#include <optional>
#include <vector>

// A band with its memos' texts, its filter and its group condition compiled
// once, before any row is read. Throws ReportExpressionError, naming the
// band and the object, for the first text that does not compile.
class CompiledBand
{
public:
    explicit CompiledBand(const ReportBand &band);

    const ReportBand &band() const { return *m_band; }
    // The compiled text of the object at `objectIndex`; null for objects
    // that print no text.
    const MemoText *text(qsizetype objectIndex) const { return m_texts.at(objectIndex).get(); }
    const ReportExpression *filter() const { return m_filter ? &*m_filter : nullptr; }
    const ReportExpression *condition() const { return m_condition ? &*m_condition : nullptr; }
    QList<ReportAggregate *> aggregates() const;
    bool mentionsTotalPages() const;

private:
    const ReportBand *m_band;
    std::vector<std::unique_ptr<MemoText>> m_texts;
    std::optional<ReportExpression> m_filter;
    std::optional<ReportExpression> m_condition;
};
