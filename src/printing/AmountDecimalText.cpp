#include "printing/AmountDecimalText.h"

#include "printing/AmountOutOfRange.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr int significantDigits = 15;
// Decimal exponents (value = d.ddd × 10^e) that still have a fixed-point text.
constexpr int smallestExponent = -5;
constexpr int largestExponent = significantDigits - 1;

struct RoundedDecimal
{
    QString digits; // significant digits without trailing zeros, at least one
    int exponent;   // of the first digit
};

// std::to_chars instead of printf: the C library's decimal point follows the
// process locale, and its %g switches to exponent form far too early.
RoundedDecimal roundToSignificantDigits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), magnitude,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, result.ptr);
    const auto exponentMark = text.find('e');

    QString digits;
    for (const char c : text.substr(0, exponentMark)) {
        if (c != '.')
            digits += QLatin1Char(c);
    }
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    int exponent = 0;
    const std::string_view exponentText = text.substr(exponentMark + 1);
    const bool negativeExponent = exponentText.front() == '-';
    std::from_chars(exponentText.data() + 1, exponentText.data() + exponentText.size(), exponent);
    return {digits, negativeExponent ? -exponent : exponent};
}

} // namespace

QString magnitudeDecimalText(double amount)
{
    if (!std::isfinite(amount))
        throw AmountOutOfRange(amount);
    const double magnitude = std::fabs(amount);
    if (magnitude == 0.0)
        return QStringLiteral("0");

    const RoundedDecimal rounded = roundToSignificantDigits(magnitude);
    if (rounded.exponent < smallestExponent || rounded.exponent > largestExponent)
        throw AmountOutOfRange(amount);

    const QChar separator = QLatin1Char(',');
    if (rounded.exponent < 0)
        return QLatin1Char('0') + separator + QString(-rounded.exponent - 1, QLatin1Char('0')) + rounded.digits;

    const qsizetype wholeLength = rounded.exponent + 1;
    if (rounded.digits.size() <= wholeLength)
        return rounded.digits + QString(wholeLength - rounded.digits.size(), QLatin1Char('0'));
    return rounded.digits.left(wholeLength) + separator + rounded.digits.mid(wholeLength);
}
