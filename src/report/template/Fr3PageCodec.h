#pragma once

#include "Fr3ReadContext.h"
#include "ReportPage.h"
#include "XmlElement.h"

// Reads and writes a report page: paper, orientation, margins and bands, with
// the relations of the bands worked out from their design order.
class Fr3PageCodec
{
public:
    static ReportPage read(const XmlElement &element, Fr3ReadContext &context);
    static XmlElement write(const ReportPage &page, QChar decimalSeparator);
};
