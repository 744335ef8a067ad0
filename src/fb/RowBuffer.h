#pragma once

#include "Decimal.h"
#include "Field.h"
#include "ResultColumn.h"
#include "RowArena.h"
#include "RowLayout.h"

#include <QDate>
#include <QList>
#include <QStringDecoder>
#include <QVariant>
#include <functional>
#include <vector>

#include <ibase.h>

namespace fb {

// The rows of a dataset, each packed into an arena as RowLayout describes:
// no QVariant or object per cell. Rows are packed straight from the client's
// message buffer; blob columns keep their blob id and are read on access.
// Replacing a row packs it anew and leaves the old bytes in the arena.
class RowBuffer
{
public:
    using BlobReader = std::function<QByteArray(const ISC_QUAD &)>;

    RowBuffer() = default;
    RowBuffer(const QList<Field> &fields, std::vector<ResultColumn> messageColumns,
              BlobReader readBlob);
    RowBuffer(const RowBuffer &) = delete;
    RowBuffer &operator=(const RowBuffer &) = delete;

    const QList<Field> &fields() const { return m_fields; }
    int rowCount() const { return int(m_rows.size()); }

    // Loading: a message laid out as the columns given at construction.
    void append(const unsigned char *message);
    // A message of another statement: `source[i]` is where column i is in it.
    void insert(int row, const unsigned char *message, const std::vector<ResultColumn> &source);
    void replace(int row, const unsigned char *message, const std::vector<ResultColumn> &source);
    // Values of an edit buffer, one per column.
    void insert(int row, const QVariantList &values);
    void replace(int row, const QVariantList &values);
    void remove(int row);

    bool isNull(int row, int column) const;
    QVariant value(int row, int column) const;     // blobs are read here
    QVariant editValue(int row, int column) const; // blobs stay BlobId
    QStringView rawText(int row, int column) const;
    QString text(int row, int column) const;
    qint64 integer(int row, int column) const;
    double number(int row, int column) const;
    QDate date(int row, int column) const;
    Decimal decimal(int row, int column) const;

    qint64 bytes() const;

    // Starts loading the head of a row (fixed cells and the first texts) that
    // a scan over many rows will reach soon, so the scan does not wait on
    // memory row by row.
    void prefetch(int row) const;

private:
    // One column's way from a message into a row, worked out once per statement.
    struct PackStep
    {
        StoreKind kind;   // Null when the message cannot supply this column
        CellKind source;
        quint16 slot;
        unsigned offset;
        unsigned nullOffset;
        unsigned length;
    };
    struct PackPlan
    {
        std::vector<PackStep> steps;
        size_t roomForTexts = 0; // UTF-16 never needs more units than UTF-8 has bytes
    };

    PackPlan planFor(const std::vector<ResultColumn> &source) const;
    const char *packMessage(const unsigned char *message, const PackPlan &plan);
    QChar *decodeText(QChar *out, const unsigned char *utf8, size_t length);
    const char *packValues(const QVariantList &values);
    QVariant storedValue(int row, int column, bool readBlobs) const;
    QByteArray blobData(const char *cell) const;
    const char *cell(int row, int column) const;

    QList<Field> m_fields;
    RowLayout m_layout;
    PackPlan m_loadPlan;
    BlobReader m_readBlob;
    RowArena m_arena;
    std::vector<const char *> m_rows;
    std::vector<QByteArray> m_heldBlobs; // blob values posted without a refresh
    QStringDecoder m_decoder{QStringDecoder::Utf8,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};

} // namespace fb
