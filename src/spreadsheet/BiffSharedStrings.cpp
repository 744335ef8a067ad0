/*
 * Collects distinct cell texts while counting every reference, and writes them as one SST record
 * continued over CONTINUE records, followed by an EXTSST index. Every indexOf call must come
 * before appendTo, because the SST header carries the totals. ContinuedRecord writes each header
 * with length zero and patches the length when the record closes, so all output must go through
 * the one stream in order.
 */
#include "BiffSharedStrings.h"

#include "BiffRecord.h"

#include <QtEndian>

namespace {

constexpr quint16 kSst = 0x00FC;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kExtSst = 0x00FF;
constexpr int kStringHeader = 3; // character count and flag byte
// Bounds the number of index buckets by making each bucket hold more strings as the list grows.
constexpr qsizetype kMostBuckets = 128;

// Lays records out in `stream`, opening a CONTINUE when the current one is
// full and writing each record's length once it is closed.
class ContinuedRecord
{
public:
    ContinuedRecord(QByteArray &stream, quint16 type)
        : m_stream(stream)
    {
        open(type);
    }

    // The destructor patches the last record's length when the scope ends, which is why the SST is
    // built inside its own block before the EXTSST is appended.
    ~ContinuedRecord() { close(); }

    // The free bytes in the current record: kLargestBody minus the bytes written since the body
    // started.
    qsizetype room() const { return BiffRecord::kLargestBody - (m_stream.size() - m_bodyStart); }
    void next() { close(); open(kContinue); }
    // The record's four-byte header sits just before its body.
    qsizetype recordStart() const { return m_bodyStart - 4; }

private:
    void open(quint16 type)
    {
        BiffRecord::appendHeader(m_stream, type, 0);
        m_bodyStart = m_stream.size();
    }

    void close()
    {
        // The length field is the last two header bytes, directly before the body.
        qToLittleEndian(quint16(m_stream.size() - m_bodyStart), m_stream.data() + m_bodyStart - 2);
    }

    QByteArray &m_stream;
    qsizetype m_bodyStart = 0;
};

struct Bucket
{
    quint32 streamOffset;
    quint16 recordOffset;
};

} // namespace

quint32 BiffSharedStrings::indexOf(const QString &text)
{
    // Every call counts as a reference, repeats included: three cells holding "A" give 3
    // references and 1 string.
    ++m_references;
    const auto found = m_indexes.constFind(text);
    if (found != m_indexes.cend())
        return *found;
    const quint32 index = quint32(m_strings.size());
    m_indexes.insert(text, index);
    m_strings.append(text);
    return index;
}

void BiffSharedStrings::appendTo(QByteArray &stream) const
{
    // At least 8 strings per bucket. For example, 2000 strings give 2000/128 + 1 = 16 per bucket,
    // so 125 buckets.
    const qsizetype perBucket = std::max<qsizetype>(8, m_strings.size() / kMostBuckets + 1);
    QList<Bucket> buckets;
    {
        ContinuedRecord record(stream, kSst);
        char header[8];
        qToLittleEndian(m_references, header);
        qToLittleEndian(quint32(m_strings.size()), header + 4);
        // The total number of references, then the number of distinct strings; at this point the
        // record is still empty, so both fit.
        stream.append(header, 8);

        for (qsizetype i = 0; i < m_strings.size(); ++i) {
            const QString &text = m_strings.at(i);
            const bool eightBit = BiffRecord::fitsEightBit(text);
            const int characterSize = eightBit ? 1 : 2;
            // The count and flag never part from the first character.
            if (record.room() < kStringHeader + characterSize)
                record.next();
            // Each bucket marks its first string twice: as an offset within `stream`, and as an
            // offset from the start of the record holding it, counting that record's header.
            if (i % perBucket == 0)
                buckets.append({quint32(stream.size()), quint16(stream.size() - record.recordStart())});
            char stringHeader[3];
            qToLittleEndian(quint16(text.size()), stringHeader);
            stringHeader[2] = eightBit ? 0 : 1;
            stream.append(stringHeader, 3);

            QStringView rest(text);
            while (!rest.isEmpty()) {
                // Rounding down means a UTF-16 string is never split in the middle of a character
                // across records.
                qsizetype fitting = record.room() / characterSize;
                if (fitting == 0) {
                    // A string carried into the next record repeats its flag byte there.
                    record.next();
                    // The repeated flag is written after next(), so it counts against the new
                    // record's room.
                    stream.append(char(eightBit ? 0 : 1));
                    fitting = record.room() / characterSize;
                }
                const qsizetype taken = std::min(fitting, rest.size());
                BiffRecord::appendCharacters(stream, rest.first(taken), eightBit);
                rest = rest.sliced(taken);
            }
        }
    }
    BiffRecord index;
    index.u16(quint16(perBucket));
    for (const Bucket &bucket : buckets)
        index.u32(bucket.streamOffset).u16(bucket.recordOffset).u16(0);
    index.appendTo(stream, kExtSst);
}
