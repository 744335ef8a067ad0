#pragma once

#include "Fr3ReadContext.h"
#include "ReportObject.h"
#include "XmlElement.h"

#include <optional>

// Reads and writes the drawn objects of a band: memos, system memos, lines,
// shapes and pictures. Any other element is not an object this engine draws.
class Fr3ObjectCodec
{
public:
    static bool isObjectTag(const QString &tag);
    static std::optional<ReportObject> read(const XmlElement &element, Fr3ReadContext &context);
    static XmlElement write(const ReportObject &object, QChar decimalSeparator);
};
