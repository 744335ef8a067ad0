/*
 * Compiles a band's filter, group condition and memo texts once, and keeps per-object data in
 * vectors indexed like band.objects. These hold compiled texts, mapped fonts, box styles, and the
 * last text and text style each object printed. Rendering reads them by object index. The
 * page-count checks decide whether the band's bare page counts can be written in after layout. The
 * band is held by pointer, so it must outlive this object.
 */
#include "CompiledBand.h"

#include "report/expression/ReportExpressionError.h"
#include "report/template/FontMapping.h"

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
    // Orders."CUSTOMER" has a dot, ends in a quote and starts with neither < nor [, so it compiles
    // as <Orders."CUSTOMER">.
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'<') && !trimmed.startsWith(u'[') && trimmed.contains(u"."_s) && trimmed.endsWith(u'"')) {
        return ReportExpression::compile(u'<' + trimmed + u'>');
    }
    return ReportExpression::compile(trimmed);
}

SharedBoxStyle boxStyleOf(const ReportObject &object)
{
    const QColor fill = object.fillColor.toColor();
    // An invalid fill colour with no frame lines leaves nothing to draw, and the null style makes
    // the renderer skip the box.
    if (!fill.isValid() && object.frame.lines == 0)
        return {};
    return SharedBoxStyle(
        new PreparedBoxStyle(fill, object.frame.lines, object.frame.width, object.frame.color.toColor()));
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
        // A filter or condition that fails to compile is reported with the band name in front.
        throw ReportExpressionError(u"%1: %2"_s.arg(band.name, error.message()));
    }
    // These two are sized up front, and the others get one push per object in the loop, so every
    // vector ends with one entry per object.
    m_lastTexts.resize(band.objects.size());
    m_textStyles.resize(band.objects.size());
    for (const ReportObject &object : band.objects) {
        m_boxStyles.push_back(boxStyleOf(object));
        // Objects that print no text get a default QFont and a null text, which keeps every index
        // aligned.
        m_fonts.push_back(printsText(object) ? FontMapping::font(object.font) : QFont());
        if (!printsText(object)) {
            m_texts.push_back(nullptr);
            continue;
        }
        try {
            // Without allowExpressions the text is made literal rather than compiled.
            m_texts.push_back(std::make_unique<MemoText>(object.allowExpressions ? MemoText::compile(object.text)
                                                                                 : MemoText::literal(object.text)));
        } catch (const ReportExpressionError &error) {
            throw ReportExpressionError(u"%1.%2: %3"_s.arg(band.name, object.name, error.message()));
        }
    }
}

QString CompiledBand::keptText(qsizetype objectIndex, const QString &printed) const
{
    QString &last = m_lastTexts.at(objectIndex);
    // Only a changed text replaces the kept one, which is squeezed to drop spare capacity. An
    // equal text returns the stored copy, so repeated values share one string.
    if (last != printed) {
        last = printed;
        last.squeeze();
    }
    return last;
}

SharedTextStyle CompiledBand::textStyle(qsizetype objectIndex, const QFont &font, TextWrap wrap) const
{
    SharedTextStyle &last = m_textStyles.at(objectIndex);
    // A new style is made only when there is none yet or when the font or wrap differ from the
    // last one. Colour and alignments come from the object and stay the same between calls.
    if (!last || last->font != font || last->wrap != wrap) {
        const ReportObject &object = m_band->objects.at(objectIndex);
        last = SharedTextStyle(new PreparedTextStyle(font, object.font.color.toColor(), object.horizontalAlignment,
                                                     object.verticalAlignment, wrap));
    }
    return last;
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

bool CompiledBand::readsPageCount() const
{
    // A filter or condition that may read the total pages counts as reading the page count.
    if ((m_filter && m_filter->mayReadTotalPages()) || (m_condition && m_condition->mayReadTotalPages()))
        return true;
    for (const auto &text : m_texts) {
        if (text && text->pageCountUse() != MemoText::PageCountUse::None)
            return true;
    }
    return false;
}

bool CompiledBand::canFillPageCountLater(double bodyHeight) const
{
    // A filter or condition that may read the total pages rules out filling the count later.
    if ((m_filter && m_filter->mayReadTotalPages()) || (m_condition && m_condition->mayReadTotalPages()))
        return false;
    const ReportBand &band = *m_band;
    // Page headers and footers, and unstretched bands no taller than bodyHeight, are placed whole.
    // A 50-high band with a bodyHeight of 700 qualifies; a stretched body band never does.
    const bool placedWhole = band.kind == ReportBandKind::PageHeader || band.kind == ReportBandKind::PageFooter
                             || (!band.stretched && band.geometry.height() <= bodyHeight);
    for (qsizetype i = 0; i < band.objects.size(); ++i) {
        const MemoText *text = m_texts.at(i).get();
        const MemoText::PageCountUse use = text ? text->pageCountUse() : MemoText::PageCountUse::None;
        if (use == MemoText::PageCountUse::None)
            continue;
        const bool growsBand = band.stretched && band.objects.at(i).stretchMode == StretchMode::ActualHeight;
        // A computed count, a memo that grows the band, or a band that may split makes the answer
        // false. A band with no page counts returns true.
        if (use == MemoText::PageCountUse::Computed || growsBand || !placedWhole)
            return false;
    }
    return true;
}

bool CompiledBand::fillsPageCountLater(qsizetype objectIndex) const
{
    const MemoText *text = m_texts.at(objectIndex).get();
    // True only after fillPageCountLater was called, and only for memos that print the count bare.
    return m_fillPageCountLater && text && text->pageCountUse() == MemoText::PageCountUse::Bare;
}
