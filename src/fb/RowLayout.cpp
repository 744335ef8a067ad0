/*
 * Works out the byte shape of a packed row from the column types: the null bitmap first, then each
 * non-text column's fixed cell at its own offset, then a 16-bit end for each text column, then the
 * texts. storeKindOf folds both message cell kinds and field types onto the few stored kinds, and
 * fixedSize gives the bytes each takes.
 */
#include "RowLayout.h"

namespace fb {

namespace {

// Bytes a non-text cell takes. Text and Null take none here, since texts live after the table of
// ends.
unsigned fixedSize(StoreKind kind)
{
    switch (kind) {
    case StoreKind::Int64:
    case StoreKind::Double:
    case StoreKind::Timestamp: return 8;
    case StoreKind::Date:
    case StoreKind::Time: return 4;
    case StoreKind::Boolean: return 1;
    case StoreKind::Blob: return 9;
    case StoreKind::Null:
    case StoreKind::Text: return 0;
    }
    return 0;
}

// Rounds up to an even number so the 16-bit text ends start on a two-byte boundary: 5 gives 6, and
// 6 stays 6.
unsigned even(unsigned n)
{
    return (n + 1) & ~1u;
}

} // namespace

StoreKind RowLayout::storeKindOf(CellKind kind)
{
    switch (kind) {
    case CellKind::Null: return StoreKind::Null;
    case CellKind::Int16:
    case CellKind::Int32:
    case CellKind::Int64: return StoreKind::Int64;
    case CellKind::Float32:
    case CellKind::Float64: return StoreKind::Double;
    case CellKind::Date: return StoreKind::Date;
    case CellKind::Time: return StoreKind::Time;
    case CellKind::Timestamp: return StoreKind::Timestamp;
    case CellKind::Boolean: return StoreKind::Boolean;
    case CellKind::Varying:
    case CellKind::FixedText: return StoreKind::Text;
    case CellKind::Blob: return StoreKind::Blob;
    }
    return StoreKind::Null;
}

StoreKind RowLayout::storeKindOf(Field::Type type)
{
    switch (type) {
    case Field::Type::Integer:
    case Field::Type::Decimal: return StoreKind::Int64;
    case Field::Type::Float: return StoreKind::Double;
    case Field::Type::Date: return StoreKind::Date;
    case Field::Type::Time: return StoreKind::Time;
    case Field::Type::Timestamp: return StoreKind::Timestamp;
    case Field::Type::Text: return StoreKind::Text;
    case Field::Type::TextBlob:
    case Field::Type::Blob: return StoreKind::Blob;
    case Field::Type::Boolean: return StoreKind::Boolean;
    }
    return StoreKind::Null;
}

RowLayout::RowLayout(const QList<Field> &fields)
{
    m_columns.resize(size_t(fields.size()));
    // One bit per column, rounded up to whole bytes: 9 columns need 2 bytes.
    m_nullBytes = unsigned(fields.size() + 7) / 8;
    unsigned offset = m_nullBytes;
    quint16 texts = 0;
    for (int i = 0; i < fields.size(); ++i) {
        StoredColumn &column = m_columns[size_t(i)];
        column.kind = storeKindOf(fields.at(i).type);
        if (column.kind == StoreKind::Text) {
            // A text column's slot is its index among the text columns, not an offset; its end
            // sits at textEndsOffset() + 2 * slot.
            column.slot = texts++;
        } else {
            column.slot = quint16(offset);
            // Fixed cells follow one another with no padding: after a 1-byte bitmap, an Int64 gets
            // slot 1 and a following Date gets slot 9.
            offset += fixedSize(column.kind);
        }
    }
    m_textEnds = even(offset);
    // Example: bitmap 1 + Int64 8 + Boolean 1 gives offset 10, so the ends start at 10 and, with
    // two text columns, the texts start at 14.
    m_text = m_textEnds + 2u * texts;
}

} // namespace fb
