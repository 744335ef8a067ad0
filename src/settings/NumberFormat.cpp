/*
 * Formats numbers through patterns of up to three ';'-separated sections (positive, negative,
 * zero), and parses typed numbers back into a ScaledNumber. A section uses '0' and '#' digit
 * placeholders, ',' for grouping, its first '.' as the decimal point and quoted literals. Doubles
 * and ScaledNumber values alike are first turned into Digits, a sign plus decimal digit strings,
 * so rounding works on the digits rather than in binary. formatDigits picks a section, layoutOf
 * reads it into a SectionLayout, rounded cuts the digits to that layout's decimals, and
 * SectionWriter writes them with the regional separators.
 */
#include "settings/NumberFormat.h"

#include "settings/RegionalFormat.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A decimal value as a sign and digit strings: "1234" and "5" for 1234.5.
struct Digits
{
    bool negative = false;
    QString integer;  // without leading zeros; empty for values below one
    QString fraction; // as many digits as known

    // An empty Digits counts as zero too; both format paths use this to choose the zero section
    // and to keep a minus off "-0".
    bool isZero() const
    {
        const auto zero = [](QChar c) { return c == u'0'; };
        return std::all_of(integer.begin(), integer.end(), zero)
               && std::all_of(fraction.begin(), fraction.end(), zero);
    }
};

Digits digitsOf(double value)
{
    // The shortest text that reads back as the same double: 1234567.895 is
    // taken as written, so it rounds to ...,90 as the user expects.
    char buffer[400];
    // Fixed notation without a precision gives the shortest digits that read back as the same
    // double; 400 characters cover the longest fixed text of any finite double.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::fixed);
    Q_ASSERT(error == std::errc());
    const QString text = QString::fromLatin1(buffer, end - buffer);
    const qsizetype point = text.indexOf(u'.');
    Digits digits;
    digits.negative = value < 0;
    digits.integer = point < 0 ? text : text.left(point);
    digits.fraction = point < 0 ? QString() : text.mid(point + 1);
    // Values below one get an empty integer part, as Digits requires: 0.5 gives integer "" and
    // fraction "5".
    if (digits.integer == u"0"_s)
        digits.integer.clear();
    return digits;
}

Digits digitsOf(ScaledNumber value)
{
    // The magnitude is negated in unsigned arithmetic, so the most negative units value does not
    // overflow.
    const quint64 magnitude = value.units < 0 ? 0 - quint64(value.units) : quint64(value.units);
    QString text = QString::number(magnitude);
    Digits digits;
    digits.negative = value.units < 0;
    // Units 15 with scale 2 give integer "1500". Units 5 with scale -2 are padded to "005", split
    // into integer "0" and fraction "05", and the leading zero then goes.
    if (value.scale >= 0) {
        digits.integer = text + QString(value.scale, u'0');
    } else {
        const qsizetype decimals = -value.scale;
        if (text.size() <= decimals)
            text = QString(decimals - text.size() + 1, u'0') + text;
        digits.integer = text.left(text.size() - decimals);
        digits.fraction = text.right(decimals);
    }
    while (digits.integer.startsWith(u'0'))
        digits.integer.remove(0, 1);
    return digits;
}

// Rounds half away from zero to `decimals` digits after the point.
Digits rounded(Digits digits, qsizetype decimals)
{
    // With too few digits, zeros are added up to exactly decimals, so the result always has that
    // many fraction digits.
    if (digits.fraction.size() <= decimals) {
        digits.fraction += QString(decimals - digits.fraction.size(), u'0');
        return digits;
    }
    // Only the first dropped digit decides: 0.125 to two decimals sees '5' and goes up, while
    // 0.1249 sees '4' and stays. The sign is kept apart, so the rounding is half away from zero.
    const bool up = digits.fraction.at(decimals) >= u'5';
    digits.fraction.truncate(decimals);
    if (!up)
        return digits;
    // The carry runs through the joined digits: 9.995 to two decimals gives "999", which becomes
    // "1000", so integer "10" and fraction "00". Likewise 0.96 to one decimal gives "10", so
    // integer "1" and fraction "0".
    QString all = digits.integer + digits.fraction;
    qsizetype i = all.size() - 1;
    for (; i >= 0 && all.at(i) == u'9'; --i)
        all[i] = u'0';
    if (i < 0)
        all.prepend(u'1');
    else
        all[i] = QChar(all.at(i).unicode() + 1);
    digits.integer = all.left(all.size() - decimals);
    digits.fraction = all.right(decimals);
    return digits;
}

enum class Token { RequiredDigit, OptionalDigit, Literal };

struct Item
{
    Token token;
    QString literal;
};

struct SectionLayout
{
    QList<Item> integerItems;
    QList<Item> fractionItems;
    bool grouping = false;
    qsizetype integerPlaceholders = 0;
    qsizetype minimumIntegerDigits = 0;
    qsizetype maximumDecimals = 0;
    qsizetype minimumDecimals = 0;
};

bool isPlaceholder(const Item &item)
{
    return item.token == Token::RequiredDigit || item.token == Token::OptionalDigit;
}

SectionLayout layoutOf(QStringView section)
{
    SectionLayout layout;
    bool afterPoint = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        Item item{Token::Literal, {}};
        // A quoted run becomes one literal item; an unterminated quote runs to the end of the
        // section.
        if (c == u'"' || c == u'\'') {
            const qsizetype close = section.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            item.literal = section.mid(i + 1, end - i - 1).toString();
            i = end;
        } else if (c == u'0') {
            item.token = Token::RequiredDigit;
        } else if (c == u'#') {
            item.token = Token::OptionalDigit;
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            continue;
        } else if (c == u',') {
            layout.grouping = true;
            continue;
        } else {
            item.literal = c;
        }
        (afterPoint ? layout.fractionItems : layout.integerItems).append(item);
    }

    // Digits in front of the first "0" are optional, all from it on required.
    for (const Item &item : std::as_const(layout.integerItems)) {
        // For "#,##0" the placeholders are #, #, # and 0. The first '0' is the fourth, so this
        // first sets 4, and the step below turns it into 4 - 4 + 1 = 1 required digit. For "0##"
        // it gives 3 - 1 + 1 = 3.
        if (item.token == Token::RequiredDigit && layout.minimumIntegerDigits == 0)
            layout.minimumIntegerDigits = layout.integerPlaceholders + 1;
        if (isPlaceholder(item))
            ++layout.integerPlaceholders;
    }
    if (layout.minimumIntegerDigits > 0)
        layout.minimumIntegerDigits = layout.integerPlaceholders - layout.minimumIntegerDigits + 1;
    if (layout.integerPlaceholders == 0) {
        // Integer digits are never dropped: a pattern such as ".00" shows
        // them in front of the point.
        layout.integerItems.append(Item{Token::OptionalDigit, {}});
        layout.integerPlaceholders = 1;
    }
    // maximumDecimals counts every fraction placeholder, while minimumDecimals reaches to the last
    // '0': ".0#0#" gives 4 and 3.
    for (const Item &item : std::as_const(layout.fractionItems)) {
        if (!isPlaceholder(item))
            continue;
        ++layout.maximumDecimals;
        if (item.token == Token::RequiredDigit)
            layout.minimumDecimals = layout.maximumDecimals;
    }
    return layout;
}

class SectionWriter
{
public:
    SectionWriter(const SectionLayout &layout, bool writeMinus)
        : m_layout(layout)
        , m_minusPending(writeMinus)
    {
    }

    QString write(const Digits &digits)
    {
        QString integer = digits.integer;
        // Zeros are prepended up to the required digits, which is how a "0" place shows a zero
        // when the value has no digit there.
        if (integer.size() < m_layout.minimumIntegerDigits)
            integer.prepend(QString(m_layout.minimumIntegerDigits - integer.size(), u'0'));
        writeInteger(integer);

        QString fraction = digits.fraction;
        // Trailing zeros beyond the required decimals are dropped: 1.50 under "0.0#" shows one
        // decimal.
        while (fraction.size() > m_layout.minimumDecimals && fraction.endsWith(u'0'))
            fraction.chop(1);
        // The separator appears only when a fraction digit follows. A minus still pending, for a
        // value below one with no integer digits written, goes in front of it.
        if (!fraction.isEmpty()) {
            writeMinusIfPending();
            m_text += RegionalFormat::decimalSeparator;
        }
        qsizetype index = 0;
        // Fraction literals are always written, but placeholders only while digits remain, so a
        // place past the last digit writes nothing.
        for (const Item &item : m_layout.fractionItems) {
            if (!isPlaceholder(item))
                m_text += item.literal;
            else if (index < fraction.size())
                m_text += fraction.at(index++);
        }
        return m_text;
    }

private:
    // Placeholders take digits from the right; the leftmost one takes all
    // the digits that are left over.
    void writeInteger(const QString &integer)
    {
        // Example: for "#,##0" and "1234567", position counts down 3, 2, 1, 0. The leftmost
        // placeholder writes the digits at positions 6 down to 3 and the others one digit each. A
        // separator follows each digit whose position is a positive multiple of three, which
        // groups the number as 1 234 567.
        const qsizetype length = integer.size();
        qsizetype position = m_layout.integerPlaceholders;
        for (const Item &item : m_layout.integerItems) {
            if (!isPlaceholder(item)) {
                m_text += item.literal;
                continue;
            }
            --position;
            const bool leftmost = position == m_layout.integerPlaceholders - 1;
            // Positions at or beyond the number's length are skipped, so optional places with no
            // digit write nothing.
            for (qsizetype p = leftmost ? length - 1 : position; p >= position; --p) {
                if (p < length)
                    writeDigit(integer.at(length - 1 - p), p);
            }
        }
    }

    void writeDigit(QChar digit, qsizetype position)
    {
        writeMinusIfPending();
        m_text += digit;
        if (m_layout.grouping && position > 0 && position % 3 == 0)
            m_text += RegionalFormat::thousandSeparator;
    }

    void writeMinusIfPending()
    {
        if (m_minusPending)
            m_text += u'-';
        // The minus is written once, right before the first digit or the decimal separator, after
        // any leading literal, so "'x '0" writes x -5.
        m_minusPending = false;
    }

    const SectionLayout &m_layout;
    bool m_minusPending;
    QString m_text;
};

// Used when the chosen section is empty: no grouping, trailing zeros dropped, "0" for an empty
// integer part, and no sign on zero.
QString plainText(const Digits &digits)
{
    QString fraction = digits.fraction;
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString text = digits.integer.isEmpty() ? u"0"_s : digits.integer;
    if (!fraction.isEmpty())
        text += RegionalFormat::decimalSeparator + fraction;
    return digits.negative && !digits.isZero() ? u'-' + text : text;
}

// Splits at ";" outside quotes.
QList<QStringView> sectionsOf(QStringView pattern)
{
    QList<QStringView> sections;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A ';' inside quotes does not split, so "'a;b'0" is a single section.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    sections.append(pattern.mid(start));
    return sections;
}

QString formatDigits(const Digits &digits, QStringView pattern)
{
    const QList<QStringView> sections = sectionsOf(pattern);
    const QStringView positive = sections.at(0);
    // A missing or empty negative section falls back to the positive one, which then gets a minus
    // in front of its first digit.
    const QStringView negative = sections.size() > 1 ? sections.at(1) : QStringView();
    const QStringView zero = sections.size() > 2 ? sections.at(2) : QStringView();

    const auto writeZero = [&] {
        const QStringView section = zero.isEmpty() ? positive : zero;
        if (section.isEmpty())
            return plainText(Digits());
        const SectionLayout layout = layoutOf(section);
        // Rounding an empty Digits pads zero to the required decimals, so "0.00" shows zero with
        // two decimals.
        return SectionWriter(layout, false).write(rounded(Digits(), layout.maximumDecimals));
    };

    if (digits.isZero())
        return writeZero();
    const bool ownNegativeSection = digits.negative && !negative.isEmpty();
    const QStringView section = ownNegativeSection ? negative : positive;
    if (section.isEmpty())
        return plainText(digits);
    const SectionLayout layout = layoutOf(section);
    const Digits shown = rounded(digits, layout.maximumDecimals);
    // A value that rounds to zero is shown through the zero section without a sign: -0.004 under
    // "0.00" gives the zero form, not a negative zero.
    if (shown.isZero())
        return writeZero();
    // A negative section of its own supplies its own sign text, so a minus is added only when the
    // positive section is reused.
    return SectionWriter(layout, digits.negative && !ownNegativeSection).write(shown);
}

bool isAsciiDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "1234" or correct thousands groups "1.234.567"; the dots are removed.
std::optional<QString> integerDigitsOf(QStringView text)
{
    // Without separators, any run of ASCII digits is accepted, including an empty one and leading
    // zeros.
    if (!text.contains(RegionalFormat::thousandSeparator))
        return isAsciiDigits(text) ? std::optional(text.toString()) : std::nullopt;
    const QList<QStringView> groups = text.split(RegionalFormat::thousandSeparator);
    const QStringView first = groups.first();
    // The first group must have one to three digits and no leading zero, and every later group
    // exactly three digits: twelve thousand as 12 and 345 passes, while groups of 1 and 23, or 012
    // and 345, do not.
    if (first.isEmpty() || first.size() > 3 || first.startsWith(u'0') || !isAsciiDigits(first))
        return std::nullopt;
    QString digits = first.toString();
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups.at(i).size() != 3 || !isAsciiDigits(groups.at(i)))
            return std::nullopt;
        digits += groups.at(i);
    }
    return digits;
}

} // namespace

QString NumberFormat::format(double value, QStringView pattern)
{
    if (std::isnan(value))
        return u"NAN"_s;
    if (std::isinf(value))
        return value < 0 ? u"-INF"_s : u"INF"_s;
    return formatDigits(digitsOf(value), pattern);
}

QString NumberFormat::format(ScaledNumber value, QStringView pattern)
{
    return formatDigits(digitsOf(value), pattern);
}

std::optional<ScaledNumber> NumberFormat::parse(QStringView text, int maxDecimals)
{
    QStringView number = text.trimmed();
    const bool negative = number.startsWith(u'-');
    if (negative)
        number = number.sliced(1);
    // More than one decimal separator is never a number.
    if (number.count(RegionalFormat::decimalSeparator) > 1)
        return std::nullopt;

    const qsizetype comma = number.indexOf(RegionalFormat::decimalSeparator);
    const QStringView integerPart = comma < 0 ? number : number.left(comma);
    const QStringView fractionPart = comma < 0 ? QStringView() : number.sliced(comma + 1);
    // A lone '-' or a lone separator is refused, but an empty integer part before typed decimals
    // is accepted.
    if (integerPart.isEmpty() && fractionPart.isEmpty())
        return std::nullopt;
    // A negative maxDecimals allows any number of decimals; otherwise three typed decimals with
    // maxDecimals 2 are refused rather than rounded.
    if (!isAsciiDigits(fractionPart) || (maxDecimals >= 0 && fractionPart.size() > maxDecimals))
        return std::nullopt;
    const std::optional<QString> integerDigits = integerDigitsOf(integerPart);
    if (!integerDigits)
        return std::nullopt;

    QString digits = *integerDigits + fractionPart;
    // Leading zeros go before the length check, so a long run of zeros before a 1 still fits. More
    // than 18 significant digits are refused, which keeps the value inside qint64.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() > 18)
        return std::nullopt;
    const qint64 units = digits.isEmpty() ? 0 : digits.toLongLong();
    // The scale is minus the number of typed decimals: 12.50 typed with two decimals gives units
    // 1250 and scale -2, keeping the trailing zero. A typed "-0" gives units 0.
    return ScaledNumber{negative ? -units : units, -int(fractionPart.size())};
}
