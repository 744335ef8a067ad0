/*
 * Appends each field to the record body in little-endian byte order and returns the record, so
 * calls chain. appendTo then writes the four-byte header, type first and length second, ahead of
 * the body. The static helpers are shared with the shared-strings writer, which lays out its own
 * headers and characters directly in the stream.
 */
#include "BiffRecord.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

BiffRecord &BiffRecord::u8(quint8 value)
{
    m_body.append(char(value));
    return *this;
}

BiffRecord &BiffRecord::u16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_body.append(bytes, 2);
    return *this;
}

BiffRecord &BiffRecord::u32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_body.append(bytes, 4);
    return *this;
}

BiffRecord &BiffRecord::f64(double value)
{
    quint64 bits;
    // memcpy copies the IEEE bits of the double without a pointer cast; they are then stored
    // little-endian like the integers.
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    m_body.append(bytes, 8);
    return *this;
}

BiffRecord &BiffRecord::bytes(QByteArrayView value)
{
    m_body.append(value);
    return *this;
}

BiffRecord &BiffRecord::shortString(const QString &text)
{
    const bool eightBit = fitsEightBit(text);
    // The count is in characters, not bytes: "Çay" has Ç at 0xC7, so it fits eight bits and gives
    // count 3, flag 0 and three character bytes.
    u8(quint8(text.size())).u8(eightBit ? 0 : 1);
    appendCharacters(m_body, text, eightBit);
    return *this;
}

BiffRecord &BiffRecord::string(const QString &text)
{
    const bool eightBit = fitsEightBit(text);
    u16(quint16(text.size())).u8(eightBit ? 0 : 1);
    appendCharacters(m_body, text, eightBit);
    return *this;
}

void BiffRecord::appendTo(QByteArray &stream, quint16 type) const
{
    // The length is the body's byte size, which fits 16 bits as long as the body stays within
    // kLargestBody.
    appendHeader(stream, type, quint16(m_body.size()));
    stream.append(m_body);
}

void BiffRecord::appendHeader(QByteArray &stream, quint16 type, quint16 length)
{
    char header[4];
    qToLittleEndian(type, header);
    qToLittleEndian(length, header + 2);
    stream.append(header, 4);
}

bool BiffRecord::fitsEightBit(QStringView text)
{
    // The limit is 0x100 because the eight-bit form holds Latin-1 codes: ü (0xFC) stays eight-bit,
    // while ş (0x15F) forces UTF-16 for the whole string.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

void BiffRecord::appendCharacters(QByteArray &stream, QStringView text, bool eightBit)
{
    if (eightBit) {
        // The stream is resized once and then written through a pointer, instead of appending one
        // character at a time.
        const qsizetype start = stream.size();
        stream.resize(start + text.size());
        char *out = stream.data() + start;
        for (const QChar c : text)
            *out++ = char(c.unicode());
        return;
    }
    const qsizetype start = stream.size();
    stream.resize(start + 2 * text.size());
    char *out = stream.data() + start;
    for (const QChar c : text) {
        // Each UTF-16 code unit becomes two little-endian bytes; a character outside the BMP is
        // already two units in QString.
        qToLittleEndian(c.unicode(), out);
        out += 2;
    }
}
