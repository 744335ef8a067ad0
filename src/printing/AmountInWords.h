#pragma once

#include "printing/AmountOutOfRange.h"

#include <QString>

// The amount of a note spelled out in Turkish capitals, as printed on notes,
// receipts and letters. `mode` chooses the part:
//   0  whole part and fraction,  1  whole part only,  2  fraction only.
// Every result keeps its trailing blank. A negative amount carries "EKSİ "
// in front of the whole part; the fraction never carries a sign.
//
// Throws AmountOutOfRange for amounts that have no fixed-point text (NaN,
// infinities, magnitudes of 10^15 or more, non-zero magnitudes below
// 0.00001, judged after rounding to 15 significant digits), and
// std::invalid_argument for a mode other than 0, 1 or 2.

// Lira form: "BİNİKİYÜZOTUZDÖRT.TL / ELLİALTI.Kr ".
QString Tutar_Yazi(int mode, double amount);

// Foreign-currency form: "BİNİKİYÜZOTUZDÖRT VE %56 ".
QString Tutar_Yazi_Doviz(int mode, double amount);
