/*
 * Stores result rows in packed form inside a RowArena, one pointer per row in m_rows. Each row
 * starts with a null bitmap (bit i for column i), holds fixed-size value slots and a table of
 * 16-bit text end positions, and from textOffset on carries the UTF-16 characters of all its text
 * columns back to back; RowLayout supplies these offsets. Rows come from the client's message
 * buffers through a PackPlan mapping each cell to its stored slot, or from edited QVariant values.
 * Replaced or removed rows stay in the arena until it is cleared. Readers decode a cell on demand;
 * blobs keep either their server id, read through m_readBlob, or an index into m_heldBlobs.
 */
#include "RowBuffer.h"

#include "BlobId.h"
#include "CellReader.h"
#include "IscDateTime.h"
#include "ValueConvert.h"

#include <cstring>

namespace fb {

namespace {

// The first byte of a blob slot tells what its next 8 bytes hold: the server's blob id, or an
// index into m_heldBlobs.
enum BlobTag : char { StoredBlob = 0, HeldBlob = 1 };

// Copying through memcpy reads and writes a value whatever the alignment of p.
template<typename T>
T load(const char *p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template<typename T>
void store(char *p, const T &value)
{
    std::memcpy(p, &value, sizeof value);
}

// Ten to the power n for n of 0 or more, e.g. power10(2) = 100; a negative n gives 1.
double power10(int n)
{
    double p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

RowBuffer::RowBuffer(const QList<Field> &fields, std::vector<ResultColumn> messageColumns,
                     BlobReader readBlob)
    : m_fields(fields)
    , m_layout(fields)
    , m_readBlob(std::move(readBlob))
{
    // The plan for the statement's own message is built once and reused by every append.
    m_loadPlan = planFor(messageColumns);
}

void RowBuffer::append(const unsigned char *message)
{
    m_rows.push_back(packMessage(message, m_loadPlan));
}

void RowBuffer::insert(int row, const unsigned char *message, const std::vector<ResultColumn> &source)
{
    // A message from another statement gets its own plan; source must have an entry for every
    // stored column.
    m_rows.insert(m_rows.begin() + row, packMessage(message, planFor(source)));
}

void RowBuffer::replace(int row, const unsigned char *message, const std::vector<ResultColumn> &source)
{
    m_rows[size_t(row)] = packMessage(message, planFor(source));
}

RowBuffer::PackPlan RowBuffer::planFor(const std::vector<ResultColumn> &source) const
{
    PackPlan plan;
    plan.steps.reserve(source.size());
    for (int i = 0; i < m_layout.columnCount(); ++i) {
        const StoredColumn &column = m_layout.column(i);
        const ResultColumn &cell = source[size_t(i)];
        // A cell whose storage kind differs from the column's is not converted: its step becomes
        // Null, and packMessage marks it null in every row.
        const bool fits = RowLayout::storeKindOf(cell.kind) == column.kind;
        plan.steps.push_back({fits ? column.kind : StoreKind::Null, cell.kind, column.slot,
                              cell.offset, cell.nullOffset, cell.length});
        if (fits && column.kind == StoreKind::Text)
            plan.roomForTexts += 2 * size_t(cell.length);
    }
    return plan;
}

// Short texts with Turkish letters are the common case: decoded here without
// a call per cell; anything unusual (4-byte or malformed sequences) goes to
// Qt's decoder, which replaces what is invalid.
QChar *RowBuffer::decodeText(QChar *out, const unsigned char *in, size_t length)
{
    const unsigned char *const end = in + length;
    while (in < end) {
        quint64 eight;
        // Eight bytes with no high bit set are pure ASCII and are widened together.
        if (end - in >= 8 && (std::memcpy(&eight, in, 8), (eight & 0x8080808080808080ULL) == 0)) {
            for (int i = 0; i < 8; ++i)
                out[i] = QChar(ushort(in[i]));
            out += 8;
            in += 8;
            continue;
        }
        // A two-byte lead must be C2 or above, which rules out overlong forms of ASCII; a
        // truncated or malformed sequence ends the fast loop.
        const unsigned b = *in;
        if (b < 0x80) {
            *out++ = QChar(ushort(b));
            ++in;
        } else if ((b & 0xE0) == 0xC0 && b >= 0xC2 && end - in >= 2 && (in[1] & 0xC0) == 0x80) {
            *out++ = QChar(ushort(((b & 0x1F) << 6) | (in[1] & 0x3F)));
            in += 2;
        } else if ((b & 0xF0) == 0xE0 && end - in >= 3 && (in[1] & 0xC0) == 0x80
                   && (in[2] & 0xC0) == 0x80) {
            // A three-byte sequence decoding below U+0800 (overlong) or to a surrogate is left,
            // from this byte on, to Qt's decoder.
            const unsigned c = ((b & 0x0F) << 12) | ((in[1] & 0x3F) << 6) | (in[2] & 0x3F);
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
                break;
            *out++ = QChar(ushort(c));
            in += 3;
        } else {
            break;
        }
    }
    // m_decoder writes the rest from the first unusual byte into out and returns the new end.
    if (in < end)
        out = m_decoder.appendToBuffer(out, QByteArrayView(in, end - in));
    return out;
}

void RowBuffer::insert(int row, const QVariantList &values)
{
    m_rows.insert(m_rows.begin() + row, packValues(values));
}

void RowBuffer::replace(int row, const QVariantList &values)
{
    m_rows[size_t(row)] = packValues(values);
}

void RowBuffer::remove(int row)
{
    m_rows.erase(m_rows.begin() + row);
}

// The hot path of loading: one pass over the message, texts decoded from
// UTF-8 straight into the row.
const char *RowBuffer::packMessage(const unsigned char *message, const PackPlan &plan)
{
    // Reserving the fixed part plus the plan's worst-case text room means decoding cannot overrun;
    // commit below takes only what was written.
    char *row = m_arena.reserve(m_layout.textOffset() + plan.roomForTexts);
    // Only the null bitmap needs clearing: every non-null slot is written below.
    std::memset(row, 0, m_layout.nullBytes());
    auto *ends = reinterpret_cast<quint16 *>(row + m_layout.textEndsOffset());
    QChar *const textStart = reinterpret_cast<QChar *>(row + m_layout.textOffset());
    QChar *text = textStart;

    const int columns = int(plan.steps.size());
    for (int i = 0; i < columns; ++i) {
        const PackStep &step = plan.steps[size_t(i)];
        const unsigned char *in = message + step.offset;
        char *out = row + step.slot;
        // A mismatched column or a nonzero indicator sets the null bit. A null text column still
        // records its end, equal to the previous one, so the next text's start stays right and
        // rawText gives an empty view.
        if (step.kind == StoreKind::Null || load<qint16>(reinterpret_cast<const char *>(message + step.nullOffset)) != 0) {
            row[i >> 3] |= char(1 << (i & 7));
            if (m_layout.column(i).kind == StoreKind::Text)
                ends[step.slot] = quint16(text - textStart);
            continue;
        }
        switch (step.kind) {
        case StoreKind::Null: break;
        // Integers of every width are widened to 64-bit units at the field's scale: 12.34 at scale
        // -2 is stored as 1234.
        case StoreKind::Int64: {
            qint64 units;
            switch (step.source) {
            case CellKind::Int16: units = load<qint16>(reinterpret_cast<const char *>(in)); break;
            case CellKind::Int32: units = load<qint32>(reinterpret_cast<const char *>(in)); break;
            default: units = load<qint64>(reinterpret_cast<const char *>(in)); break;
            }
            store(out, units);
            break;
        }
        case StoreKind::Double:
            // Float32 is widened to double; Float64 is copied as its 8 bytes.
            if (step.source == CellKind::Float32)
                store(out, double(load<float>(reinterpret_cast<const char *>(in))));
            else
                std::memcpy(out, in, 8);
            break;
        case StoreKind::Date:
        case StoreKind::Time: std::memcpy(out, in, 4); break;
        case StoreKind::Timestamp: std::memcpy(out, in, 8); break;
        case StoreKind::Boolean: *out = char(*in); break;
        case StoreKind::Blob:
            *out = StoredBlob;
            std::memcpy(out + 1, in, 8);
            break;
        case StoreKind::Text: {
            size_t length;
            if (step.source == CellKind::Varying) {
                // A varying cell starts with its 2-byte length, then the bytes.
                length = load<quint16>(reinterpret_cast<const char *>(in));
                in += 2;
            } else {
                // Fixed-width text is padded with blanks to the declared byte length, so trailing
                // blanks are stripped; a value of only blanks becomes empty.
                length = step.length;
                while (length > 0 && in[length - 1] == ' ')
                    --length;
            }
            text = decodeText(text, in, length);
            // Ends count UTF-16 units from the start of the row's text area and must fit in 16
            // bits.
            ends[step.slot] = quint16(text - textStart);
            break;
        }
        }
    }
    // Only the used text is committed, so the unused part of the reservation is left for the next
    // row.
    m_arena.commit(m_layout.textOffset() + size_t(text - textStart) * 2);
    return row;
}

const char *RowBuffer::packValues(const QVariantList &values)
{
    const int columns = m_layout.columnCount();
    QString texts;
    // Text size is unknown until every value is converted, so the fixed part and the texts are
    // built aside first and then copied into the arena in one reservation.
    std::vector<char> fixed(m_layout.textOffset(), 0);
    char *row = fixed.data();
    auto *ends = reinterpret_cast<quint16 *>(row + m_layout.textEndsOffset());
    for (int i = 0; i < columns; ++i) {
        const StoredColumn &column = m_layout.column(i);
        const QVariant &v = values.at(i);
        // A null value, or a column stored as Null, sets the bit; a text column still records its
        // end as in packMessage.
        if (ValueConvert::isNull(v) || column.kind == StoreKind::Null) {
            row[i >> 3] |= char(1 << (i & 7));
            if (column.kind == StoreKind::Text)
                ends[column.slot] = quint16(texts.size());
            continue;
        }
        char *out = row + column.slot;
        switch (column.kind) {
        case StoreKind::Null: break;
        case StoreKind::Int64:
            // The value is turned into units at the field's scale, so 12.34 at scale -2 is stored
            // as 1234.
            store(out, ValueConvert::decimalOf(v, m_fields.at(i).scale).units);
            break;
        case StoreKind::Double: store(out, v.toDouble()); break;
        case StoreKind::Date: store(out, IscDateTime::fromDate(v.toDate())); break;
        case StoreKind::Time: store(out, IscDateTime::fromTime(v.toTime())); break;
        case StoreKind::Timestamp: store(out, IscDateTime::fromDateTime(v.toDateTime())); break;
        case StoreKind::Boolean: *out = v.toBool() ? 1 : 0; break;
        case StoreKind::Blob:
            // A BlobId keeps pointing at the server blob; any other value is held in memory, a
            // string as its UTF-8, and the slot records its index in m_heldBlobs.
            if (v.typeId() == qMetaTypeId<BlobId>()) {
                *out = StoredBlob;
                store(out + 1, v.value<BlobId>().quad);
            } else {
                *out = HeldBlob;
                store(out + 1, quint64(m_heldBlobs.size()));
                m_heldBlobs.push_back(v.typeId() == QMetaType::QByteArray ? v.toByteArray()
                                                                          : v.toString().toUtf8());
            }
            break;
        case StoreKind::Text:
            // The server accepted the value for its column, so it fits the 16-bit ends.
            texts.append(ValueConvert::displayText(v, m_fields.at(i)));
            ends[column.slot] = quint16(texts.size());
            break;
        }
    }
    // QString holds UTF-16, two bytes per unit.
    const size_t textBytes = size_t(texts.size()) * 2;
    char *stored = m_arena.reserve(fixed.size() + textBytes);
    std::memcpy(stored, fixed.data(), fixed.size());
    std::memcpy(stored + fixed.size(), texts.constData(), textBytes);
    m_arena.commit(fixed.size() + textBytes);
    return stored;
}

const char *RowBuffer::cell(int row, int column) const
{
    return m_rows[size_t(row)] + m_layout.column(column).slot;
}

bool RowBuffer::isNull(int row, int column) const
{
    // Bit column%8 of byte column/8: column 10 reads bit 2 of byte 1.
    return (m_rows[size_t(row)][column >> 3] >> (column & 7)) & 1;
}

void RowBuffer::prefetch(int row) const
{
    if (row >= rowCount())
        return;
#if defined(__GNUC__) || defined(__clang__)
    // Prefetches the first four 64-byte lines of the row for a caller about to read it; without
    // the builtin nothing happens.
    constexpr int CacheLine = 64;
    constexpr int HeadLines = 4;
    const char *data = m_rows[size_t(row)];
    for (int line = 0; line < HeadLines; ++line)
        __builtin_prefetch(data + line * CacheLine);
#else
    Q_UNUSED(row);
#endif
}

QStringView RowBuffer::rawText(int row, int column) const
{
    const StoredColumn &stored = m_layout.column(column);
    if (stored.kind != StoreKind::Text)
        return {};
    const char *data = m_rows[size_t(row)];
    const auto *ends = reinterpret_cast<const quint16 *>(data + m_layout.textEndsOffset());
    // For a text column slot is its index in the ends table; its text starts at the previous
    // entry, or 0 for index 0. With ends {3, 3, 8}, index 2 spans units 3 to 8.
    const quint16 begin = stored.slot == 0 ? 0 : ends[stored.slot - 1];
    const auto *text = reinterpret_cast<const QChar *>(data + m_layout.textOffset());
    return QStringView(text + begin, ends[stored.slot] - begin);
}

QByteArray RowBuffer::blobData(const char *blobCell) const
{
    // A held blob comes from memory; a stored one is read through the reader given at
    // construction.
    if (*blobCell == HeldBlob)
        return m_heldBlobs[size_t(load<quint64>(blobCell + 1))];
    return m_readBlob(load<ISC_QUAD>(blobCell + 1));
}

QVariant RowBuffer::storedValue(int row, int column, bool readBlobs) const
{
    if (isNull(row, column))
        return {};
    const Field &field = m_fields.at(column);
    const char *p = cell(row, column);
    switch (m_layout.column(column).kind) {
    case StoreKind::Null: return {};
    case StoreKind::Int64: return CellReader::numberValue(load<qint64>(p), field);
    case StoreKind::Double: return load<double>(p);
    case StoreKind::Date: return IscDateTime::toDate(load<ISC_DATE>(p));
    case StoreKind::Time: return IscDateTime::toTime(load<ISC_TIME>(p));
    case StoreKind::Timestamp: return IscDateTime::toDateTime(load<ISC_TIMESTAMP>(p));
    case StoreKind::Boolean: return *p != 0;
    case StoreKind::Text: return rawText(row, column).toString();
    case StoreKind::Blob:
        // For editing, server blobs stay unread as BlobId, which packValues stores back as
        // StoredBlob; held blobs are returned as their data.
        if (!readBlobs && *p == StoredBlob)
            return QVariant::fromValue(BlobId{load<ISC_QUAD>(p + 1)});
        // A text blob's bytes are decoded as UTF-8.
        if (field.type == Field::Type::TextBlob)
            return QString::fromUtf8(blobData(p));
        return blobData(p);
    }
    return {};
}

QVariant RowBuffer::value(int row, int column) const
{
    return storedValue(row, column, true);
}

QVariant RowBuffer::editValue(int row, int column) const
{
    return storedValue(row, column, false);
}

QString RowBuffer::text(int row, int column) const
{
    if (isNull(row, column))
        return {};
    switch (m_layout.column(column).kind) {
    case StoreKind::Text: return rawText(row, column).toString();
    // Scaled integers go through decimal so their scale applies, not through displayText.
    case StoreKind::Int64: return decimal(row, column).toString();
    default: return ValueConvert::displayText(value(row, column), m_fields.at(column));
    }
}

qint64 RowBuffer::integer(int row, int column) const
{
    if (isNull(row, column))
        return 0;
    switch (m_layout.column(column).kind) {
    case StoreKind::Int64: {
        const qint64 units = load<qint64>(cell(row, column));
        const int scale = m_fields.at(column).scale;
        // At scale 0 the units are the integer itself; other scales go through
        // ValueConvert::rescaled to scale 0.
        return scale == 0 ? units : ValueConvert::rescaled({units, scale}, 0).units;
    }
    // Text is parsed as a number; text that does not parse gives 0.
    case StoreKind::Text: return rawText(row, column).toLongLong();
    default: return value(row, column).toLongLong();
    }
}

double RowBuffer::number(int row, int column) const
{
    if (isNull(row, column))
        return 0;
    switch (m_layout.column(column).kind) {
    case StoreKind::Int64:
        // Scale is 0 or negative, so -scale counts decimals: 1234 at scale -2 gives 1234 / 100 =
        // 12.34.
        return double(load<qint64>(cell(row, column))) / power10(-m_fields.at(column).scale);
    case StoreKind::Double: return load<double>(cell(row, column));
    case StoreKind::Text: return rawText(row, column).toDouble();
    default: return value(row, column).toDouble();
    }
}

QDate RowBuffer::date(int row, int column) const
{
    if (isNull(row, column))
        return {};
    switch (m_layout.column(column).kind) {
    case StoreKind::Date: return IscDateTime::toDate(load<ISC_DATE>(cell(row, column)));
    case StoreKind::Timestamp:
        // Only the date part of a timestamp is used.
        return IscDateTime::toDate(load<ISC_TIMESTAMP>(cell(row, column)).timestamp_date);
    default: return value(row, column).toDate();
    }
}

Decimal RowBuffer::decimal(int row, int column) const
{
    const int scale = m_fields.at(column).scale;
    // A null cell gives zero at the field's scale, not an empty Decimal.
    if (isNull(row, column))
        return {0, scale};
    if (m_layout.column(column).kind == StoreKind::Int64)
        return {load<qint64>(cell(row, column)), scale};
    return ValueConvert::decimalOf(value(row, column), scale);
}

qint64 RowBuffer::bytes() const
{
    qint64 held = 0;
    for (const QByteArray &blob : m_heldBlobs)
        held += blob.size();
    // Arena chunks count as allocated, unused room included, the row pointer array by capacity,
    // and held blobs by their bytes.
    return m_arena.allocatedBytes() + qint64(m_rows.capacity() * sizeof(const char *)) + held;
}

} // namespace fb
