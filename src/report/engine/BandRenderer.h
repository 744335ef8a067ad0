#pragma once

#include "RenderedBand.h"

class CompiledBand;
class ReportEvaluationContext;

// Prints one band over the current rows of the bound sources: evaluates its
// memos, fits each text to its memo (MemoTextFit), grows a stretched band to
// the height of its stretching memos, and draws every object relative to
// the band's corner. Memos keep an inner gap; a text that does not fit even
// so is listed among the band's overflows.
class BandRenderer
{
public:
    // Throws ReportExpressionError naming the band and object at fault.
    static RenderedBand render(const CompiledBand &band, const ReportEvaluationContext &context);
};
