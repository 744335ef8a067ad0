#pragma once

#include "PreparedRectangle.h"
#include "PreparedText.h"
#include "report/expression/MemoText.h"
#include "report/expression/ReportExpression.h"
#include "report/template/ReportBand.h"

#include <QFont>
#include <QList>
#include <QString>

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
    // The object's font mapped to an installed family, once: every text
    // printed in it shares the one font.
    const QFont &font(qsizetype objectIndex) const { return m_fonts.at(objectIndex); }
    // `printed` as the object's text to keep: when it equals the text the
    // object printed last, that one, so a column repeating a value (a date,
    // a currency, a state) holds its characters once however many rows
    // print it.
    QString keptText(qsizetype objectIndex, const QString &printed) const;
    // The style of a text the object prints in `font`, wrapped as `wrap`:
    // the style of its last text when they agree, so the texts of a column
    // share one.
    SharedTextStyle textStyle(qsizetype objectIndex, const QFont &font, TextWrap wrap) const;
    // The object's fill and frame, shared by every box it prints; null when
    // it has neither.
    const SharedBoxStyle &boxStyle(qsizetype objectIndex) const { return m_boxStyles.at(objectIndex); }
    const ReportExpression *filter() const { return m_filter ? &*m_filter : nullptr; }
    const ReportExpression *condition() const { return m_condition ? &*m_condition : nullptr; }
    QList<ReportAggregate *> aggregates() const;

    // Whether a text, the filter or the group condition reads the page count.
    bool readsPageCount() const;
    // Whether each of the band's page counts can be written in once the
    // report is whole without moving anything on the page: printed bare,
    // in a memo that does not grow the band, on a band that never splits
    // over pages (`bodyHeight`: the least room a page leaves a band).
    bool canFillPageCountLater(double bodyHeight) const;
    // From now on the renderer leaves the band's bare page counts to be
    // written in later (PageCountTexts).
    void fillPageCountLater() { m_fillPageCountLater = true; }
    bool fillsPageCountLater(qsizetype objectIndex) const;

private:
    const ReportBand *m_band;
    std::vector<std::unique_ptr<MemoText>> m_texts;
    std::vector<QFont> m_fonts;
    mutable std::vector<QString> m_lastTexts;
    mutable std::vector<SharedTextStyle> m_textStyles;
    std::vector<SharedBoxStyle> m_boxStyles;
    std::optional<ReportExpression> m_filter;
    std::optional<ReportExpression> m_condition;
    bool m_fillPageCountLater = false;
};
