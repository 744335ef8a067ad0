/*
 * Reads or writes a whole blob segment by segment, running each client call through a ClientStatus
 * so that failures arrive as Error. On success the blob is closed. On failure it is released
 * instead, and the error is rethrown.
 */
#include "BlobIo.h"

#include "ClientStatus.h"

namespace fb {

namespace {
// Writing 70000 bytes takes three putSegment calls of 32768, 32768 and 4464 bytes.
constexpr unsigned kSegment = 32768;
}

QByteArray BlobIo::read(Firebird::IAttachment *attachment, Firebird::ITransaction *transaction,
                        const ISC_QUAD &id)
{
    ClientStatus status;
    // openBlob takes a non-const id, so a local copy is passed.
    ISC_QUAD blobId = id;
    Firebird::IBlob *blob = status.call([&](auto *s) {
        return attachment->openBlob(s, transaction, &blobId, 0, nullptr);
    });
    QByteArray data;
    try {
        status.call([&](auto *s) {
            for (;;) {
                const qsizetype used = data.size();
                // The array grows by one segment, the read fills the tail, and the array shrinks
                // to what arrived. A 100-byte blob resizes to 32768, gets 100 and shrinks back to
                // 100 before the next call reports no data.
                data.resize(used + kSegment);
                unsigned got = 0;
                const int result = blob->getSegment(s, kSegment, data.data() + used, &got);
                data.resize(used + got);
                // A short segment does not end the loop; only RESULT_NO_DATA does.
                if (result == Firebird::IStatus::RESULT_NO_DATA)
                    break;
            }
            blob->close(s); // releases the blob
        });
    } catch (const Error &) {
        // close() did not complete, so release() is what frees the handle.
        blob->release();
        throw;
    }
    return data;
}

ISC_QUAD BlobIo::write(Firebird::IAttachment *attachment, Firebird::ITransaction *transaction,
                       QByteArrayView data)
{
    ClientStatus status;
    // createBlob fills this id, and the id is returned once the blob is closed.
    ISC_QUAD id{};
    Firebird::IBlob *blob = status.call([&](auto *s) {
        return attachment->createBlob(s, transaction, &id, 0, nullptr);
    });
    try {
        status.call([&](auto *s) {
            for (qsizetype done = 0; done < data.size(); done += kSegment) {
                const unsigned length = unsigned(qMin<qsizetype>(kSegment, data.size() - done));
                blob->putSegment(s, length, data.data() + done);
            }
            blob->close(s); // releases the blob
        });
    } catch (const Error &) {
        blob->release();
        throw;
    }
    return id;
}

} // namespace fb
