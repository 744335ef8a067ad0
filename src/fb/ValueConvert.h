#pragma once

#include "Decimal.h"
#include "Field.h"

#include <QVariant>

namespace fb {

// Conversions of loosely typed values (what editors and callers hand in) to
// the exact forms the columns hold.
namespace ValueConvert {

bool isNull(const QVariant &value); // invalid, null, or a null QString/QDate/...
bool isIntegral(const QVariant &value); // any of Qt's integer types
Decimal rescaled(const Decimal &value, int scale); // rounds half away from zero
Decimal decimalOf(const QVariant &value, int scale);
QString displayText(const QVariant &value, const Field &field); // "" for null

} // namespace ValueConvert
} // namespace fb
