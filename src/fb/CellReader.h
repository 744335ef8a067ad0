#pragma once

#include "Field.h"
#include "ResultColumn.h"

#include <QVariant>
#include <functional>

#include <ibase.h>

namespace fb {

// Reads cells of a fetched message buffer as the values the program sees.
namespace CellReader {

using BlobReader = std::function<QByteArray(const ISC_QUAD &)>;

bool isNull(const ResultColumn &column, const unsigned char *message);

// SMALLINT/INTEGER/BIGINT (scaled or not) as their unscaled 64-bit value.
qint64 units(const ResultColumn &column, const unsigned char *message);

// UTF-8 bytes of a text cell, trailing blanks of CHAR removed.
QByteArrayView utf8(const ResultColumn &column, const unsigned char *message);

QVariant value(const ResultColumn &column, const Field &field, const unsigned char *message,
               const BlobReader &readBlob);

// Integer -> qlonglong, Decimal -> double.
QVariant numberValue(qint64 units, const Field &field);

} // namespace CellReader
} // namespace fb
