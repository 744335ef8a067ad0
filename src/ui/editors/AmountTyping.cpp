/*
 * Rebuilds a typed amount from its digits, an optional leading minus and one decimal part. The
 * cursor's place is measured as the number of significant characters before it. That count is then
 * walked off again in the rebuilt text, so the inserted group separators do not move the cursor
 * off its digit.
 */
#include "AmountTyping.h"

#include "settings/RegionalFormat.h"

namespace {

bool isSignificant(QChar c)
{
    return c.isDigit() || c == RegionalFormat::decimalSeparator || c == u'-';
}

// For example, "1234567" has 7 digits: a separator goes before index 1 and index 4, where the
// count of digits left is divisible by 3, giving 1.234.567.
QString grouped(const QString &digits)
{
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += RegionalFormat::thousandSeparator;
        result += digits[i];
    }
    return result;
}

} // namespace

AmountTyping AmountTyping::reformat(const QString &typed, int cursor, int decimals)
{
    // Where the cursor is, counted in the characters that survive.
    int significantBeforeCursor = 0;
    // qMin keeps a cursor past the end from reading outside the text.
    for (int i = 0; i < qMin(cursor, int(typed.size())); ++i) {
        if (isSignificant(typed[i]))
            ++significantBeforeCursor;
    }

    // A minus counts only at the start; a minus anywhere else is dropped.
    const bool negative = typed.trimmed().startsWith(u'-');
    QString whole;
    QString fraction;
    bool afterComma = false;
    for (const QChar c : typed) {
        // With no decimals allowed, the separator is ignored and the digits after it join the
        // whole part; a second separator changes nothing.
        if (c == RegionalFormat::decimalSeparator && decimals > 0) {
            afterComma = true;
        } else if (c.isDigit()) {
            if (!afterComma)
                whole += c;
            else if (fraction.size() < decimals)
                fraction += c;
        }
    }
    // "007" is 7, but a lone 0 stays so that "0,5" can be typed.
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);

    AmountTyping result;
    if (negative)
        result.text += u'-';
    result.text += grouped(whole);
    // A trailing separator stays even with no fraction digits yet, so that "12," can be typed on
    // towards "12,5".
    if (afterComma)
        result.text += RegionalFormat::decimalSeparator + fraction;

    int seen = 0;
    result.cursor = 0;
    // For example, "1234" with the cursor at 4 counts 4 significant characters; in "1.234" the
    // walk passes the dot without counting it and stops at 5. The size check ends the walk when
    // dropped characters leave fewer to find.
    while (result.cursor < result.text.size() && seen < significantBeforeCursor) {
        if (isSignificant(result.text[result.cursor]))
            ++seen;
        ++result.cursor;
    }
    return result;
}
