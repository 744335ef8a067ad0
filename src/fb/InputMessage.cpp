/*
 * Turns a list of QVariants into a Firebird input message. Each value is first encoded into a
 * Payload in the form that suits it. A metadata builder started from the statement's parameters is
 * then set to those forms, and the buffer is laid out by the resulting offsets. A value the
 * parameter cannot take directly goes as UTF-8 text for the server to convert, and a blob value is
 * first written as a new blob in the given transaction. The object owns the metadata and the
 * buffer and replaces both on each build().
 */
#include "InputMessage.h"

#include "BlobId.h"
#include "BlobIo.h"
#include "ClientStatus.h"
#include "Decimal.h"
#include "IscDateTime.h"
#include "ValueConvert.h"

#include <QDateTime>
#include <cstring>

namespace fb {

namespace {

constexpr unsigned kCharsetUtf8 = 4;

// What one parameter carries: its wire type and its bytes.
struct Payload
{
    // A default Payload is a NULL, which build() leaves with the parameter's own description.
    bool null = true;
    unsigned type = SQL_VARYING;
    int subType = 0;
    int scale = 0;
    unsigned charSet = 0;
    QByteArray bytes; // text for SQL_VARYING, the raw value otherwise
};

struct ParamType
{
    unsigned type;
    int subType;
    int scale;
    unsigned charSet;
};

template<typename T>
Payload fixed(unsigned type, const T &value, int scale = 0)
{
    Payload p;
    p.null = false;
    p.type = type;
    p.scale = scale;
    // The caller's T must have the size the wire type expects, since this byte count is the length
    // given to the builder.
    p.bytes = QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
    return p;
}

constexpr qsizetype kMaxVarchar = 32765;

Payload text(const QByteArray &utf8, unsigned charSet = kCharsetUtf8)
{
    // The check counts UTF-8 bytes, not characters: 20000 two-byte letters make 40000 bytes and
    // are refused.
    if (utf8.size() > kMaxVarchar)
        throw Error(QStringLiteral("Metin, alanın alabileceği uzunluğu aşıyor."));
    Payload p;
    p.null = false;
    p.type = SQL_VARYING;
    p.charSet = charSet;
    p.bytes = utf8;
    return p;
}

bool isFloating(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

QByteArray textOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QByteArray: return v.toByteArray();
    case QMetaType::Bool: return v.toBool() ? QByteArrayLiteral("True") : QByteArrayLiteral("False");
    default:
        if (v.typeId() == qMetaTypeId<Decimal>())
            return v.value<Decimal>().toString().toUtf8();
        return v.toString().toUtf8();
    }
}

// A value the parameter's own type cannot take directly travels as text and
// the server converts it (and reports what it cannot convert); an empty text
// for a non-text parameter means NULL.
Payload asTextForServer(const QVariant &v)
{
    // Only a QString that is blank after trimming counts as empty. "  " becomes NULL, while an
    // empty QByteArray is sent as empty text.
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
        return {};
    return text(textOf(v));
}

Payload numeric(const QVariant &v, int scale)
{
    if (v.typeId() == qMetaTypeId<Decimal>()) {
        const Decimal d = v.value<Decimal>();
        // A Decimal travels with its own units and scale rather than the column's, so no digits
        // are rounded here.
        return fixed<qint64>(SQL_INT64, d.units, d.scale);
    }
    if (ValueConvert::isIntegral(v) || v.typeId() == QMetaType::Bool)
        return fixed<qint64>(SQL_INT64, v.toLongLong());
    if (isFloating(v))
        return fixed<qint64>(SQL_INT64, Decimal::fromDouble(v.toDouble(), scale).units, scale);
    return asTextForServer(v);
}

Payload floating(const QVariant &v)
{
    if (v.typeId() == qMetaTypeId<Decimal>())
        return fixed<double>(SQL_DOUBLE, v.value<Decimal>().toDouble());
    if (ValueConvert::isIntegral(v) || isFloating(v))
        return fixed<double>(SQL_DOUBLE, v.toDouble());
    return asTextForServer(v);
}

Payload blob(const QVariant &v, const ParamType &param, Firebird::IAttachment *attachment,
             Firebird::ITransaction *transaction)
{
    ISC_QUAD id;
    // A BlobId names an existing blob and is passed by its id. Anything else is first written as a
    // new blob in `transaction`.
    if (v.typeId() == qMetaTypeId<BlobId>())
        id = v.value<BlobId>().quad;
    else
        id = BlobIo::write(attachment, transaction, textOf(v));
    Payload p = fixed(SQL_BLOB, id);
    p.subType = param.subType;
    p.charSet = param.charSet;
    return p;
}

Payload encode(const QVariant &v, const ParamType &param, Firebird::IAttachment *attachment,
               Firebird::ITransaction *transaction)
{
    if (ValueConvert::isNull(v))
        return {};
    const int id = v.typeId();
    switch (param.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return numeric(v, param.scale);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return floating(v);
    case SQL_TYPE_DATE:
        // A QDateTime fills a DATE with its date part. Likewise TIME takes a QDateTime's time
        // part, and TIMESTAMP takes a QDate at midnight.
        if (id == QMetaType::QDate || id == QMetaType::QDateTime)
            return fixed(SQL_TYPE_DATE, IscDateTime::fromDate(v.toDate()));
        return asTextForServer(v);
    case SQL_TYPE_TIME:
        if (id == QMetaType::QTime || id == QMetaType::QDateTime)
            return fixed(SQL_TYPE_TIME, IscDateTime::fromTime(v.toTime()));
        return asTextForServer(v);
    case SQL_TIMESTAMP:
        if (id == QMetaType::QDateTime || id == QMetaType::QDate)
            return fixed(SQL_TIMESTAMP, IscDateTime::fromDateTime(v.toDateTime()));
        return asTextForServer(v);
    case SQL_BOOLEAN:
        if (id == QMetaType::Bool || ValueConvert::isIntegral(v))
            return fixed<unsigned char>(SQL_BOOLEAN, v.toLongLong() != 0 ? 1 : 0);
        return asTextForServer(v);
    case SQL_BLOB: return blob(v, param, attachment, transaction);
    case SQL_TEXT:
    case SQL_VARYING: return text(textOf(v), param.charSet);
    default: return text(textOf(v));
    }
}

} // namespace

InputMessage::~InputMessage()
{
    clear();
}

void InputMessage::clear()
{
    // clear() runs at the start of each build(), so a build that throws leaves neither stale
    // metadata nor a stale buffer.
    if (m_metadata) {
        m_metadata->release();
        m_metadata = nullptr;
    }
    m_buffer.clear();
}

void InputMessage::build(Firebird::IMessageMetadata *parameters, const QVariantList &values,
                         Firebird::IAttachment *attachment, Firebird::ITransaction *transaction)
{
    clear();
    ClientStatus status;
    const unsigned count = status.call([&](auto *s) { return parameters->getCount(s); });
    // A statement without parameters leaves the buffer empty, so buffer() returns null.
    if (count == 0)
        return;
    Q_ASSERT(int(count) == values.size());

    std::vector<Payload> payloads;
    payloads.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const ParamType param = status.call([&](auto *s) {
            return ParamType{parameters->getType(s, i), parameters->getSubType(s, i),
                             parameters->getScale(s, i), parameters->getCharSet(s, i)};
        });
        // Every value is encoded before the builder is taken, so blobs are written and text
        // lengths checked first. A throw at this point leaves nothing to release.
        payloads.push_back(encode(values.at(int(i)), param, attachment, transaction));
    }

    Firebird::IMetadataBuilder *builder = status.call([&](auto *s) { return parameters->getBuilder(s); });
    try {
        status.call([&](auto *s) {
            for (unsigned i = 0; i < count; ++i) {
                const Payload &p = payloads[i];
                if (p.null)
                    continue; // the server's own description serves a NULL
                // Setting the low type bit marks the parameter nullable, which the null flag
                // written below relies on.
                builder->setType(s, i, p.type | 1);
                builder->setSubType(s, i, p.subType);
                builder->setScale(s, i, p.scale);
                builder->setCharSet(s, i, p.charSet);
                builder->setLength(s, i, unsigned(p.bytes.size()));
            }
            m_metadata = builder->getMetadata(s);
        });
    } catch (const Error &) {
        // The builder is released on both paths. m_metadata stays null if getMetadata fails,
        // because it is assigned last.
        builder->release();
        throw;
    }
    builder->release();

    status.call([&](auto *s) {
        // The buffer is zeroed to the metadata's length. Each parameter then gets its null flag at
        // its null offset: -1 for NULL, 0 otherwise.
        m_buffer.assign(m_metadata->getMessageLength(s), 0);
        for (unsigned i = 0; i < count; ++i) {
            const Payload &p = payloads[i];
            const qint16 nullFlag = p.null ? -1 : 0;
            std::memcpy(m_buffer.data() + m_metadata->getNullOffset(s, i), &nullFlag, sizeof nullFlag);
            if (p.null)
                continue;
            unsigned char *target = m_buffer.data() + m_metadata->getOffset(s, i);
            if (p.type == SQL_VARYING) {
                // The two-byte prefix holds the byte count, so "abc" gives 3 followed by three
                // bytes. The kMaxVarchar cap in text() keeps that count within quint16.
                const quint16 length = quint16(p.bytes.size());
                std::memcpy(target, &length, sizeof length);
                target += sizeof length;
            }
            std::memcpy(target, p.bytes.constData(), size_t(p.bytes.size()));
        }
    });
}

} // namespace fb
