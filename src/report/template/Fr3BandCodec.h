#pragma once

#include "Fr3ReadContext.h"
#include "ReportBand.h"
#include "XmlElement.h"

#include <optional>

// Reads and writes the bands of a page with their objects. Children that are
// not objects we draw are kept; the ones that are report components are
// listed as skipped parts.
class Fr3BandCodec
{
public:
    static bool isBandTag(const QString &tag);
    static std::optional<ReportBand> read(const XmlElement &element, Fr3ReadContext &context);
    static XmlElement write(const ReportBand &band, QChar decimalSeparator);
};
