#pragma once

#include <QMetaType>
#include <QString>

namespace fb {

// An exact scaled number as Firebird stores NUMERIC/DECIMAL: value = units * 10^scale
// (scale is 0 or negative, -2 for amounts).
struct Decimal
{
    qint64 units = 0;
    int scale = 0;

    double toDouble() const;
    QString toString() const; // "1234.56", "-0.05", "7"
    static Decimal fromDouble(double value, int scale); // rounds half away from zero
    friend bool operator==(const Decimal &, const Decimal &) = default;
};

} // namespace fb

Q_DECLARE_METATYPE(fb::Decimal)
