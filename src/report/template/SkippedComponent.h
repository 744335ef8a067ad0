#pragma once

#include "Fr3ReadContext.h"
#include "XmlElement.h"

// Lists a report component this engine keeps but does not run or draw (rich
// text, OLE, chart, cross-tab, barcode, dialog page, data component...) as a
// skipped part. Elements that are not components (style lists, format lists)
// are kept silently.
class SkippedComponent
{
public:
    static void note(const XmlElement &element, Fr3ReadContext &context);
};
