#pragma once

#include <QString>

// The magnitude of `amount` as plain decimal text with a comma separator:
// at most 15 significant digits (rounded to 15 when the value has more), no
// thousands separators, no exponent, trailing fraction zeros dropped and no
// separator when nothing follows it ("1234,5", "7", "0,05", "0,00001").
// Amounts whose text would need an exponent throw AmountOutOfRange.
QString magnitudeDecimalText(double amount);
