#include "settings/ScaledNumber.h"

#include <QtNumeric>

#include <cmath>

double ScaledNumber::toDouble() const
{
    // Dividing by an exact power of ten rounds once, so 123456 at scale -2
    // gives the double nearest to 1234.56.
    const double power = std::pow(10.0, std::abs(scale));
    return scale < 0 ? double(units) / power : double(units) * power;
}

std::optional<ScaledNumber> ScaledNumber::withScale(int newScale) const
{
    if (newScale > scale)
        return std::nullopt;
    ScaledNumber result = *this;
    for (; result.scale > newScale; --result.scale) {
        if (qMulOverflow(result.units, qint64(10), &result.units))
            return std::nullopt;
    }
    return result;
}
