#pragma once

#include "CompactRectF.h"
#include "TextWrap.h"
#include "report/template/ReportObject.h"

#include <QColor>
#include <QExplicitlySharedDataPointer>
#include <QFont>
#include <QSharedData>
#include <QString>

// How a memo's text prints. Every text a memo prints in its own font shares
// one style, so a long report keeps each style once.
struct PreparedTextStyle : QSharedData
{
    PreparedTextStyle() = default;
    PreparedTextStyle(const QFont &font, const QColor &color, HorizontalAlignment horizontalAlignment,
                      VerticalAlignment verticalAlignment, TextWrap wrap)
        : font(font)
        , color(color)
        , horizontalAlignment(horizontalAlignment)
        , verticalAlignment(verticalAlignment)
        , wrap(wrap)
    {
    }

    QFont font; // the family already mapped to one installed here
    QColor color;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    TextWrap wrap = TextWrap::Words;
};

using SharedTextStyle = QExplicitlySharedDataPointer<const PreparedTextStyle>;

// A memo's text as printed, in page coordinates (report units). The painter
// lays it out inside `rect` and never draws outside `clip`; the engine has
// chosen the font so that the text fits, or reported it (TextOverflow).
struct PreparedText
{
    QString text;
    CompactRectF rect;
    CompactRectF clip;
    SharedTextStyle style = SharedTextStyle(new PreparedTextStyle);

    // This text's style with one thing changed; the style it shared stays
    // as it was for the other texts.
    template<typename Change>
    void restyle(Change change)
    {
        auto changed = new PreparedTextStyle(*style);
        change(*changed);
        style = SharedTextStyle(changed);
    }
};
