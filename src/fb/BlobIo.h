#pragma once

#include <QByteArray>

#include <ibase.h>

namespace Firebird { class IAttachment; class ITransaction; }

namespace fb {

// Whole-blob reads and writes through the client library.
class BlobIo
{
public:
    static QByteArray read(Firebird::IAttachment *attachment, Firebird::ITransaction *transaction,
                           const ISC_QUAD &id);
    // Creates a blob holding `data` and returns its (temporary) id for a parameter.
    static ISC_QUAD write(Firebird::IAttachment *attachment, Firebird::ITransaction *transaction,
                          QByteArrayView data);
};

} // namespace fb
