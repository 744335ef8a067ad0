#pragma once

#include "RenderedBand.h"

class CompiledBand;
class ReportEvaluationContext;

// Prints one band over the current rows of the bound sources: evaluates its
// memos, grows a stretched band to the word-wrapped height of its stretching
// memos, and draws every object relative to the band's corner. Memos keep
// an inner gap; a memo that does not stretch clips its text to its box.
class BandRenderer
{
public:
    // Throws ReportExpressionError naming the band and object at fault.
    static RenderedBand render(const CompiledBand &band, const ReportEvaluationContext &context);
};
