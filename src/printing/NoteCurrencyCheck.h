#pragma once

#include "AmountWording.h"

#include <QString>

struct NotePrintLayout;

namespace fb {
class Dataset;
} // namespace fb

// Finds the notes of a print selection whose currency does not suit the
// wording of the layout they are printed on: a dollar note on a lira layout
// would read "… TL / … Kr" under a dollar sign, a lira note on a foreign
// layout loses its kuruş words. Printing goes on regardless; the warning
// names the notes and the layout to use instead, so that whoever looks at
// the preview sees it before the paper is signed.
class NoteCurrencyCheck
{
public:
    static constexpr int listedNotes = 10;

    // The warning for the rows of `selection` (SENET_TUTAR rows: TAKIP_NO,
    // VADE_TARIHI, TUTAR, PARA_BIRIMI) printed on `layout` of `wording`;
    // empty when every note suits it or the wording is unknown. The
    // selection's current row stays where it is.
    static QString notice(const fb::Dataset &selection, const NotePrintLayout &layout, AmountWording wording);
};
