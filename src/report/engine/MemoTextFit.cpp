/*
 * Chooses the font a memo's text prints in. measure() lays the text out at one font and checks it
 * against the room. fit() first tries the memo's own font, then, for shrink-to-fit memos, steps
 * the pixel size down one at a time until the text fits or the minimum is reached.
 */
#include "MemoTextFit.h"

#include "MemoTextLayout.h"
#include "report/template/ReportObject.h"

namespace {

// Slack in report units that a text may run over its room, in width and in height, before it
// counts as not fitting.
constexpr double heightTolerance = 0.5;

FittedText measure(const QFont &font, const QString &text, const QSizeF &room, TextWrap wrap, bool growsDown)
{
    const double width = MemoTextLayout::measuringWidth(room.width());
    const QSizeF size = MemoTextLayout::size(font, text, width, wrap);
    // Unwrapped text is checked against the full room width; wrapped text is checked against the
    // narrower width its lines were broken at.
    const bool tooWide = size.width() > (wrap == TextWrap::None ? room.width() : width) + heightTolerance;
    const bool tooTall = !growsDown && size.height() > room.height() + heightTolerance;
    return {font, wrap, size.height(), !tooWide && !tooTall};
}

} // namespace

FittedText MemoTextFit::fit(const ReportObject &object, const QFont &font, const QString &text, const QSizeF &room,
                            bool growsDown)
{
    const TextWrap wrap = MemoTextLayout::wrapOf(object);
    FittedText fitted = measure(font, text, room, wrap, growsDown);
    if (fitted.fits || !object.shrinkToFit)
        return fitted;
    QFont smaller = font;
    // If no size down to shrinkMinSize fits, the last size tried comes back with fits false. A
    // minimum at or above the current size skips the loop and keeps the first measurement.
    for (int size = font.pixelSize() - 1; size >= object.shrinkMinSize; --size) {
        smaller.setPixelSize(size);
        fitted = measure(smaller, text, room, wrap, growsDown);
        if (fitted.fits)
            break;
    }
    return fitted;
}
