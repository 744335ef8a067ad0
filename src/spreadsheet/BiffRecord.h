#pragma once

#include <QByteArray>
#include <QString>

// The body of one record of an Excel 97-2003 workbook stream, built field by
// field in the format's little-endian order, then appended with its type and
// length. A body must stay within the format's 8224 bytes; longer content
// (the shared strings) is split into CONTINUE records by its writer.
class BiffRecord
{
public:
    static constexpr int kLargestBody = 8224;

    BiffRecord &u8(quint8 value);
    BiffRecord &u16(quint16 value);
    BiffRecord &u32(quint32 value);
    BiffRecord &f64(double value);
    BiffRecord &bytes(QByteArrayView value);
    // A string with a one-byte (short) or two-byte length, then a flag byte:
    // 8-bit characters when every character fits, UTF-16 otherwise.
    BiffRecord &shortString(const QString &text);
    BiffRecord &string(const QString &text);

    qsizetype size() const { return m_body.size(); }
    void appendTo(QByteArray &stream, quint16 type) const;

    static void appendHeader(QByteArray &stream, quint16 type, quint16 length);
    static bool fitsEightBit(QStringView text);
    // The characters of `text` in the form fitsEightBit() chose.
    static void appendCharacters(QByteArray &stream, QStringView text, bool eightBit);

private:
    QByteArray m_body;
};
