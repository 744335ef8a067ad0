#pragma once

#include "PreparedReport.h"

class ReportEvaluationContext;
struct ReportTemplate;

// Prints a template over the sources bound in the context into pages ready
// to paint. The template's band relations must be resolved (the reader does
// it; a template built in code calls BandRelations::resolve). A detail
// source must follow its master's current row by itself, as the data layer's
// master-detail link does; a detail band's Filter narrows it row by row, which
// is all sources held in memory need. When a memo
// prints [TotalPages#], the report is prepared twice, the second time
// knowing the page count. The context's date and time are left as set.
class ReportEngine
{
public:
    // Throws ReportExpressionError for a text that does not compile or a
    // value that cannot be computed, naming the band and the object.
    static PreparedReport prepare(const ReportTemplate &reportTemplate, ReportEvaluationContext &context);
};
