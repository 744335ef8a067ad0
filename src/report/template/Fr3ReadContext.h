#pragma once

#include "SkippedPart.h"

#include <QChar>
#include <QList>

// What reading gathers across the elements of one template.
struct Fr3ReadContext
{
    QChar decimalSeparator;
    QList<SkippedPart> skippedParts;
};
