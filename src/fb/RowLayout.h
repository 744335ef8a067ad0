#pragma once

#include "Field.h"
#include "ResultColumn.h"

#include <QList>
#include <vector>

namespace fb {

// How a cell is kept in a packed row.
enum class StoreKind : quint8 {
    Null,      // never has a value
    Int64,     // SMALLINT/INTEGER/BIGINT/NUMERIC as unscaled 64-bit units
    Double,
    Date,      // ISC_DATE
    Time,      // ISC_TIME
    Timestamp, // ISC_TIMESTAMP
    Boolean,   // 1 byte
    Blob,      // 1 byte tag (id or held value) + 8 bytes
    Text       // UTF-16 in the row's text area
};

struct StoredColumn
{
    StoreKind kind = StoreKind::Null;
    quint16 slot = 0; // byte offset of a fixed cell, or index among the text cells
};

// The shape of a packed row:
//   [null bitmap][fixed cells][end of each text, in UTF-16 units][texts, UTF-16]
// A row costs its data plus a bitmap bit, and two bytes per text column.
class RowLayout
{
public:
    RowLayout() = default;
    explicit RowLayout(const QList<Field> &fields);

    static StoreKind storeKindOf(CellKind kind);
    static StoreKind storeKindOf(Field::Type type);

    int columnCount() const { return int(m_columns.size()); }
    const StoredColumn &column(int index) const { return m_columns[size_t(index)]; }
    unsigned nullBytes() const { return m_nullBytes; }
    unsigned textEndsOffset() const { return m_textEnds; }
    unsigned textOffset() const { return m_text; }

private:
    std::vector<StoredColumn> m_columns;
    unsigned m_nullBytes = 0;
    unsigned m_textEnds = 0;
    unsigned m_text = 0;
};

} // namespace fb
