/*
 * Converts the exact Decimal form, units times ten to the power scale, to and from double and
 * decimal text. fromDouble rounds from the shortest decimal text that std::to_chars gives for the
 * double, not from its binary value. It throws the overflow error when the units would not fit in
 * a qint64.
 */
#include "Decimal.h"

#include "Error.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace fb {

namespace {

Error overflow()
{
    return Error(QStringLiteral("Sayı, alanın alabileceği büyüklüğü aşıyor."));
}

// Ten to the power n by repeated multiplication; n of zero or less gives 1.
qint64 power10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// units * 10^shift without silent wrap-around.
qint64 shifted(qint64 units, int shift)
{
    for (int i = 0; i < shift; ++i) {
        if (units > std::numeric_limits<qint64>::max() / 10)
            throw overflow();
        units *= 10;
    }
    return units;
}

} // namespace

// Example: units 12345 with scale -2 gives 12345 / 100 = 123.45.
double Decimal::toDouble() const
{
    if (scale >= 0)
        return double(units) * double(power10(scale));
    return double(units) / double(power10(-scale));
}

QString Decimal::toString() const
{
    const bool negative = units < 0;
    // The magnitude is negated as an unsigned number, so the smallest qint64 does not overflow.
    const quint64 magnitude = negative ? 0 - quint64(units) : quint64(units);
    QString digits = QString::number(magnitude);
    const int decimals = -scale;
    if (decimals > 0) {
        // Example: units 5 with scale -2 gives "5", which becomes "005" and then "0.05".
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    } else if (decimals < 0) {
        digits.append(QString(-decimals, QLatin1Char('0')));
    }
    if (negative)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

// Rounds the shortest decimal form of the double, so 1.005 (stored as
// 1.00499999...) becomes 1.01 as the person who typed it expects.
Decimal Decimal::fromDouble(double value, int scale)
{
    if (!std::isfinite(value))
        throw overflow();
    if (value == 0)
        return {0, scale};

    // Scientific form gives the shortest digits that read back as the same double.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view form(text, size_t(result.ptr - text)); // d.ddde+XX
    const size_t e = form.find('e');
    std::string digits;
    for (char c : form.substr(0, e)) {
        if (c != '.')
            digits.push_back(c);
    }
    const bool negativeExponent = form[e + 1] == '-';
    int exponent = 0;
    std::from_chars(form.data() + e + 2, form.data() + form.size(), exponent);
    if (negativeExponent)
        exponent = -exponent;

    // |value| = digits * 10^(exponent - (n - 1)); units = |value| * 10^-scale.
    const int n = int(digits.size());
    // Example: 1.005 with scale -2 gives digits 1005, n 4, exponent 0 and shift -1, so keep is 3
    // and units is 100. digits[3] is '5', so units becomes 101, which is 1.01.
    const int shift = exponent - (n - 1) - scale;
    qint64 units = 0;
    if (shift >= 0) {
        if (n > 18)
            throw overflow();
        units = shifted(std::stoll(digits), shift);
    } else {
        // Example: 0.006 with scale -2 gives keep 0 and units 0, and digits[0] of '6' rounds it to
        // 1, which is 0.01. A negative keep leaves 0.
        const int keep = n + shift;
        if (keep >= 0) {
            if (keep > 18)
                throw overflow();
            units = keep > 0 ? std::stoll(digits.substr(0, size_t(keep))) : 0;
            if (digits[size_t(keep)] >= '5')
                ++units;
        }
    }
    return {value < 0 ? -units : units, scale};
}

} // namespace fb
