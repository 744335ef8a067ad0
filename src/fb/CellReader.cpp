/*
 * Decodes the cells of a fetched row buffer. Each column carries the offset of its data and of its
 * null indicator. value() checks null first, then loads the bytes according to the column kind and
 * converts them to a QVariant. Decimal fields are scaled, and blob contents come through a
 * caller-supplied reader.
 */
#include "CellReader.h"

#include "IscDateTime.h"

#include <cstring>

namespace fb::CellReader {

namespace {

template<typename T>
T load(const unsigned char *p)
{
    T value;
    // memcpy copies the bytes out instead of dereferencing a cast pointer, so a misaligned offset
    // in the buffer does no harm.
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Any n of zero or below gives 1.
double power10(int n)
{
    double p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

bool isNull(const ResultColumn &column, const unsigned char *message)
{
    // A column of kind Null is null whatever its indicator says; otherwise any nonzero 16-bit
    // indicator means null.
    return column.kind == CellKind::Null || load<qint16>(message + column.nullOffset) != 0;
}

qint64 units(const ResultColumn &column, const unsigned char *message)
{
    const unsigned char *p = message + column.offset;
    switch (column.kind) {
    case CellKind::Int16: return load<qint16>(p);
    case CellKind::Int32: return load<qint32>(p);
    case CellKind::Int64: return load<qint64>(p);
    // Non-integer kinds yield 0.
    default: return 0;
    }
}

QByteArrayView utf8(const ResultColumn &column, const unsigned char *message)
{
    const unsigned char *p = message + column.offset;
    if (column.kind == CellKind::Varying) {
        // A VARCHAR cell starts with a 2-byte length, followed by that many bytes.
        const quint16 length = load<quint16>(p);
        return QByteArrayView(p + 2, length);
    }
    qsizetype length = column.length;
    // CHAR cells are padded with blanks: "AB  " with length 4 gives "AB", and an all-blank cell
    // gives an empty view.
    while (length > 0 && p[length - 1] == ' ')
        --length;
    return QByteArrayView(p, length);
}

QVariant numberValue(qint64 units, const Field &field)
{
    // Decimal scales are negative: 12345 units at scale -2 becomes 12345 / 100 = 123.45.
    if (field.type == Field::Type::Decimal)
        return double(units) / power10(-field.scale);
    return units;
}

QVariant value(const ResultColumn &column, const Field &field, const unsigned char *message,
               const BlobReader &readBlob)
{
    // A null cell returns an invalid QVariant before any data bytes are read.
    if (isNull(column, message))
        return {};
    const unsigned char *p = message + column.offset;
    switch (column.kind) {
    case CellKind::Null: return {};
    case CellKind::Int16:
    case CellKind::Int32:
    case CellKind::Int64: return numberValue(units(column, message), field);
    case CellKind::Float32: return double(load<float>(p));
    case CellKind::Float64: return load<double>(p);
    case CellKind::Date: return IscDateTime::toDate(load<ISC_DATE>(p));
    case CellKind::Time: return IscDateTime::toTime(load<ISC_TIME>(p));
    case CellKind::Timestamp: return IscDateTime::toDateTime(load<ISC_TIMESTAMP>(p));
    case CellKind::Boolean: return *p != 0;
    case CellKind::Varying:
    case CellKind::FixedText: return QString::fromUtf8(utf8(column, message));
    case CellKind::Blob: {
        // The blob is read through the caller's reader. Text blobs decode as UTF-8, and any other
        // blob comes back as raw bytes.
        const QByteArray data = readBlob(load<ISC_QUAD>(p));
        if (field.type == Field::Type::TextBlob)
            return QString::fromUtf8(data);
        return data;
    }
    }
    return {};
}

} // namespace fb::CellReader
