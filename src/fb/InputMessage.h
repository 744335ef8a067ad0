#pragma once

#include <QVariantList>
#include <vector>

namespace Firebird { class IAttachment; class IMessageMetadata; class ITransaction; }

namespace fb {

// The input message of one execution: metadata derived from the statement's
// parameters with each value's own form (text travels as UTF-8 VARCHAR of
// its real length, so the server itself reports a string too long for its
// column), and the buffer filled from QVariants. Blob values are written
// into new blobs first.
class InputMessage
{
public:
    InputMessage() = default;
    ~InputMessage();
    InputMessage(const InputMessage &) = delete;
    InputMessage &operator=(const InputMessage &) = delete;

    // `values` holds one value per parameter of `parameters`; an invalid or
    // null QVariant is NULL.
    void build(Firebird::IMessageMetadata *parameters, const QVariantList &values,
               Firebird::IAttachment *attachment, Firebird::ITransaction *transaction);

    Firebird::IMessageMetadata *metadata() const { return m_metadata; }
    unsigned char *buffer() { return m_buffer.empty() ? nullptr : m_buffer.data(); }

private:
    void clear();

    Firebird::IMessageMetadata *m_metadata = nullptr;
    std::vector<unsigned char> m_buffer;
};

} // namespace fb
