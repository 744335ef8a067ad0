#include "CompiledBand.h"

#include "report/expression/ReportExpressionError.h"

using namespace Qt::StringLiterals;

namespace {

bool printsText(const ReportObject &object)
{
    return object.kind == ReportObjectKind::Memo || object.kind == ReportObjectKind::SystemMemo;
}

// A condition is written as a bare field ("Orders.\"CUSTOMER\"") as often as
// an expression; the bare form reads as the field.
ReportExpression compileCondition(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'<') && !trimmed.startsWith(u'[') && trimmed.contains(u"."_s) && trimmed.endsWith(u'"')) {
        return ReportExpression::compile(u'<' + trimmed + u'>');
    }
    return ReportExpression::compile(trimmed);
}

} // namespace

CompiledBand::CompiledBand(const ReportBand &band)
    : m_band(&band)
{
    try {
        if (!band.filter.trimmed().isEmpty())
            m_filter = ReportExpression::compile(band.filter);
        if (!band.condition.trimmed().isEmpty())
            m_condition = compileCondition(band.condition);
    } catch (const ReportExpressionError &error) {
        throw ReportExpressionError(u"%1: %2"_s.arg(band.name, error.message()));
    }
    for (const ReportObject &object : band.objects) {
        if (!printsText(object)) {
            m_texts.push_back(nullptr);
            continue;
        }
        try {
            m_texts.push_back(std::make_unique<MemoText>(object.allowExpressions ? MemoText::compile(object.text)
                                                                                 : MemoText::literal(object.text)));
        } catch (const ReportExpressionError &error) {
            throw ReportExpressionError(u"%1.%2: %3"_s.arg(band.name, object.name, error.message()));
        }
    }
}

QList<ReportAggregate *> CompiledBand::aggregates() const
{
    QList<ReportAggregate *> all;
    for (const auto &text : m_texts) {
        if (text)
            all += text->aggregates();
    }
    return all;
}

bool CompiledBand::mentionsTotalPages() const
{
    for (qsizetype i = 0; i < m_band->objects.size(); ++i) {
        if (m_texts.at(i) && m_band->objects.at(i).text.contains(u"TotalPages#"_s, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
