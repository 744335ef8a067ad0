#pragma once

#include "Field.h"
#include "ResultColumn.h"

#include <QList>
#include <vector>

namespace Firebird { class IMessageMetadata; }

namespace fb {

// The columns of a statement's output message: their program-level
// description (Field, with unique names) and where each lives in the buffer.
class ResultLayout
{
public:
    ResultLayout() = default;
    explicit ResultLayout(Firebird::IMessageMetadata *metadata); // keeps a reference
    ~ResultLayout();
    ResultLayout(ResultLayout &&other) noexcept;
    ResultLayout &operator=(ResultLayout &&other) noexcept;
    ResultLayout(const ResultLayout &) = delete;
    ResultLayout &operator=(const ResultLayout &) = delete;

    const QList<Field> &fields() const { return m_fields; }
    const std::vector<ResultColumn> &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int fieldIndex(const QString &name) const; // case-insensitive; -1 when absent

    Firebird::IMessageMetadata *metadata() const { return m_metadata; }
    unsigned messageLength() const { return m_messageLength; }

private:
    Firebird::IMessageMetadata *m_metadata = nullptr;
    unsigned m_messageLength = 0;
    QList<Field> m_fields;
    std::vector<ResultColumn> m_columns;
};

} // namespace fb
