#pragma once

#include "TextWrap.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct ReportObject;

// The font a memo's text prints in, and whether the text then fits the
// room inside the memo. A memo that shrinks to fit tries its own size first
// and then each smaller one down to its minimum; any other memo keeps its
// font. Lines break at MemoTextLayout::measuringWidth.
struct FittedText
{
    QFont font;
    TextWrap wrap = TextWrap::Words;
    double height = 0.0;
    bool fits = true;
};

class MemoTextFit
{
public:
    // Memos keep this gap between their box and their text.
    static constexpr double gapX = 2.0;
    static constexpr double gapY = 1.0;
    static QRectF innerRect(const QRectF &box) { return box.adjusted(gapX, gapY, -gapX, -gapY); }

    // `room` is the memo's inner box; `growsDown`: the memo stretches, so
    // only the width binds.
    static FittedText fit(const ReportObject &object, const QFont &font, const QString &text, const QSizeF &room,
                          bool growsDown);
};
