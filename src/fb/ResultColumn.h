#pragma once

#include <QtGlobal>

namespace fb {

// How one cell is laid out in a message buffer of the client library.
enum class CellKind : quint8 {
    Null,      // a column whose type is only NULL (SELECT NULL ...)
    Int16,
    Int32,
    Int64,
    Float32,
    Float64,
    Date,
    Time,
    Timestamp,
    Boolean,
    Varying,   // 2-byte length, then UTF-8 bytes
    FixedText, // UTF-8 bytes padded with blanks to the declared length
    Blob       // 8-byte blob id
};

struct ResultColumn
{
    CellKind kind = CellKind::Null;
    unsigned offset = 0;     // of the value in the message
    unsigned nullOffset = 0; // of its 2-byte null indicator
    unsigned length = 0;     // bytes of the value (for text: the declared maximum)
};

} // namespace fb
