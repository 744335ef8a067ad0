#pragma once

#include <QMetaType>

#include <ibase.h>

namespace fb {

// A stored blob not yet read. Edit buffers carry it for blob columns so that
// an unchanged blob is written back by reference, without reading it.
struct BlobId
{
    ISC_QUAD quad{};
};

} // namespace fb

Q_DECLARE_METATYPE(fb::BlobId)
