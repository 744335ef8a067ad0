#pragma once

#include "ReportTemplate.h"
#include "XmlElement.h"

// Turns the root element of a template into the template model and back:
// dataset and variable lists, report pages, and everything else kept as it
// was (styles, data pages, dialog pages, scripts, unknown components).
class Fr3ReportCodec
{
public:
    static ReportTemplate read(const XmlElement &root);
    static XmlElement write(const ReportTemplate &report);
};
