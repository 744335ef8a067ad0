#pragma once

#include "RenderedBand.h"

#include <utility>

// Cuts a printed band that is taller than the room left on a page into the
// part above `cut` and the rest, which goes on at the top of the next page.
// A text crossing the cut is split between its lines; a box or a vertical
// line crossing it is drawn in two parts, open at the cut; a picture
// crossing it moves whole to the rest. The rest is as tall as the band
// below the cut, or taller where a split text needs it.
class BandSplitter
{
public:
    static std::pair<RenderedBand, RenderedBand> split(const RenderedBand &band, double cut);
};
