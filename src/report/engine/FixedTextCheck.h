#pragma once

#include "TextOverflow.h"

#include <QList>

struct ReportTemplate;

// The memos whose text is fixed (no expression, no field) and does not fit
// their box even at the smallest size they allow: whatever the data, they
// print cut. A template can be checked for them without any data.
class FixedTextCheck
{
public:
    static QList<TextOverflow> of(const ReportTemplate &reportTemplate);
};
