/*
 * Builds, from the client library's output metadata, two parallel per-column tables: ResultColumn
 * entries giving where each value and its null indicator sit in the message buffer and how the
 * bytes are laid out, and Field entries describing the column to the rest of the program.
 * columnType maps each SQL type to both in one step. The metadata object is reference counted: the
 * constructor adds a reference, the destructor releases it, and a move transfers it and leaves the
 * source empty.
 */
#include "ResultLayout.h"

#include "ClientStatus.h"

#include <QHash>

namespace fb {

namespace {

constexpr unsigned kCharsetUnicodeFss = 3;
constexpr unsigned kCharsetUtf8 = 4;

// Turns a declared byte length into characters: a UTF8 column of 40 bytes gives charLength 10,
// UNICODE_FSS divides by 3, any other set by 1.
unsigned bytesPerChar(unsigned charSet)
{
    switch (charSet) {
    case kCharsetUtf8: return 4;
    case kCharsetUnicodeFss: return 3;
    default: return 1;
    }
}

struct ColumnType
{
    CellKind kind;
    Field::Type type;
};

ColumnType columnType(unsigned sqlType, int subType, int scale)
{
    switch (sqlType) {
    // A negative scale marks a scaled integer: units 1234 at scale -2 mean 12.34 and become
    // Decimal; scale 0 stays Integer.
    case SQL_SHORT: return {CellKind::Int16, scale < 0 ? Field::Type::Decimal : Field::Type::Integer};
    case SQL_LONG: return {CellKind::Int32, scale < 0 ? Field::Type::Decimal : Field::Type::Integer};
    case SQL_INT64: return {CellKind::Int64, scale < 0 ? Field::Type::Decimal : Field::Type::Integer};
    case SQL_FLOAT: return {CellKind::Float32, Field::Type::Float};
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return {CellKind::Float64, Field::Type::Float};
    case SQL_TYPE_DATE: return {CellKind::Date, Field::Type::Date};
    case SQL_TYPE_TIME: return {CellKind::Time, Field::Type::Time};
    case SQL_TIMESTAMP: return {CellKind::Timestamp, Field::Type::Timestamp};
    case SQL_BOOLEAN: return {CellKind::Boolean, Field::Type::Boolean};
    case SQL_VARYING: return {CellKind::Varying, Field::Type::Text};
    case SQL_TEXT: return {CellKind::FixedText, Field::Type::Text};
    case SQL_BLOB:
        // Only the text sub-type becomes TextBlob; every other sub-type is binary.
        return {CellKind::Blob, subType == isc_blob_text ? Field::Type::TextBlob : Field::Type::Blob};
    // A column typed only NULL is reported as Text so it still has a field type.
    case SQL_NULL: return {CellKind::Null, Field::Type::Text};
    default:
        // Any other type stops the whole layout with an Error naming the numeric type.
        throw Error(QStringLiteral("Desteklenmeyen sütun türü: %1").arg(sqlType));
    }
}

} // namespace

ResultLayout::ResultLayout(Firebird::IMessageMetadata *metadata)
    : m_metadata(metadata)
{
    m_metadata->addRef();
    ClientStatus status;
    status.call([&](auto *s) {
        m_messageLength = m_metadata->getMessageLength(s);
        const unsigned count = m_metadata->getCount(s);
        m_columns.reserve(count);
        m_fields.reserve(count);
        QHash<QString, int> seen;
        for (unsigned i = 0; i < count; ++i) {
            const unsigned sqlType = m_metadata->getType(s, i);
            const int scale = m_metadata->getScale(s, i);
            const ColumnType t = columnType(sqlType, m_metadata->getSubType(s, i), scale);

            ResultColumn column;
            column.kind = t.kind;
            column.offset = m_metadata->getOffset(s, i);
            column.nullOffset = m_metadata->getNullOffset(s, i);
            column.length = m_metadata->getLength(s, i);
            m_columns.push_back(column);

            Field field;
            const QString alias = QString::fromUtf8(m_metadata->getAlias(s, i));
            // A name repeated in one result (SELECT A.*, B.*) gets 1, 2, ... appended.
            const int occurrence = seen[alias.toUpper()]++;
            // Counting ignores case, so ID and id collide: two ID columns are named ID and ID1,
            // and the first occurrence keeps its alias.
            field.name = occurrence == 0 ? alias : alias + QString::number(occurrence);
            field.relation = QString::fromUtf8(m_metadata->getRelation(s, i));
            field.column = QString::fromUtf8(m_metadata->getField(s, i));
            field.type = t.type;
            // Scale is kept only for Decimal fields; integer and float fields report 0.
            field.scale = t.type == Field::Type::Decimal ? scale : 0;
            if (t.type == Field::Type::Text)
                field.charLength = int(column.length / bytesPerChar(m_metadata->getCharSet(s, i)));
            m_fields.append(field);
        }
    });
}

ResultLayout::~ResultLayout()
{
    if (m_metadata)
        m_metadata->release();
}

ResultLayout::ResultLayout(ResultLayout &&other) noexcept
    : m_metadata(std::exchange(other.m_metadata, nullptr))
    , m_messageLength(std::exchange(other.m_messageLength, 0))
    , m_fields(std::move(other.m_fields))
    , m_columns(std::move(other.m_columns))
{
}

ResultLayout &ResultLayout::operator=(ResultLayout &&other) noexcept
{
    if (this != &other) {
        // The held metadata is released before the other's is taken; the self-check keeps a
        // self-move from releasing what it still needs.
        if (m_metadata)
            m_metadata->release();
        m_metadata = std::exchange(other.m_metadata, nullptr);
        m_messageLength = std::exchange(other.m_messageLength, 0);
        m_fields = std::move(other.m_fields);
        m_columns = std::move(other.m_columns);
    }
    return *this;
}

int ResultLayout::fieldIndex(const QString &name) const
{
    // Linear search in column order, returning the first match.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace fb
