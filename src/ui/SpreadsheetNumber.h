#pragma once

#include "fb/Decimal.h"

#include <QVariant>

// A value as a spreadsheet export writes it: the sheet holds doubles, so an
// exact amount goes as the nearest one; anything else as it is.
inline QVariant spreadsheetNumber(const QVariant &value)
{
    if (value.typeId() == qMetaTypeId<fb::Decimal>())
        return value.value<fb::Decimal>().toDouble();
    return value;
}
