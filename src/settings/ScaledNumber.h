#pragma once

#include <QtGlobal>

#include <optional>

// An exact decimal number: units × 10^scale (123456 with scale -2 is
// 1234.56), the form in which amounts are stored, typed and shown without
// the rounding errors of binary floating point.
struct ScaledNumber
{
    qint64 units = 0;
    int scale = 0;

    double toDouble() const;
    // The same value with at least as many decimals: 12,5 at scale -2 is
    // 1250 units. None when `newScale` is above the current scale (that would
    // drop digits) or the units would overflow.
    std::optional<ScaledNumber> withScale(int newScale) const;

    friend bool operator==(const ScaledNumber &, const ScaledNumber &) = default;
};
