/*
 * Packs the password's bytes six bits at a time into symbols of the fixed alphabet and unpacks
 * them again. encode picks Latin-1 bytes when every character fits in one byte, and UTF-8 behind
 * utf8Mark otherwise; decode makes the same choice by looking at the first character. In both
 * directions the accumulator holds only the bits not yet turned into output.
 */
#include "settings/PasswordCodec.h"

#include <algorithm>

namespace {

constexpr QStringView Alphabet = u"8fIStavumbq3XezATNopRhckJP5dFMEyxD9i0_Gj6Hr1sL-YQU4Z2WVCBnOK7wgl";
static_assert(Alphabet.size() == 64);

QString encodeBytes(const QByteArray &bytes)
{
    QString result;
    // One symbol for every six bits, rounded up: two bytes are 16 bits and give three symbols.
    result.reserve((bytes.size() * 8 + 5) / 6);
    quint32 accumulator = 0;
    int bits = 0;
    for (const char byte : bytes) {
        accumulator = (accumulator << 8) | uchar(byte);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            result.append(Alphabet[accumulator >> bits]);
            // Masking keeps only the bits below the emitted symbol, so fewer than six remain
            // between bytes and the accumulator never outgrows 32 bits.
            accumulator &= (1u << bits) - 1;
        }
    }
    // Leftover bits are padded with zero bits on the right to make one last symbol: a single byte
    // emits its top six bits, and the remaining two are shifted left by four.
    if (bits > 0)
        result.append(Alphabet[accumulator << (6 - bits)]);
    return result;
}

QByteArray decodeBytes(const QString &stored)
{
    QByteArray result;
    quint32 accumulator = 0;
    int bits = 0;
    for (const QChar symbol : stored) {
        const qsizetype index = Alphabet.indexOf(symbol);
        if (index < 0)
            break;
        accumulator = (accumulator << 6) | quint32(index);
        bits += 6;
        // Only whole bytes are produced, so the zero padding added by encodeBytes never reaches
        // eight bits and drops out: three symbols are 18 bits and give two bytes with two bits
        // left over.
        if (bits >= 8) {
            bits -= 8;
            result.append(char((accumulator >> bits) & 0xFF));
            accumulator &= (1u << bits) - 1;
        }
    }
    return result;
}

// The length of `bytes` without a character cut short at its end.
qsizetype wholeUtf8Length(const QByteArray &bytes)
{
    qsizetype start = bytes.size();
    // Walks back over the continuation bytes (10xxxxxx) to the lead byte of the last character.
    while (start > 0 && (uchar(bytes.at(start - 1)) & 0xC0) == 0x80)
        --start; // continuation bytes
    // Nothing but continuation bytes means there is no whole character at all.
    if (start == 0)
        return 0;
    const uchar lead = uchar(bytes.at(start - 1));
    const qsizetype needed = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Keeps the last character only when all its bytes are present: "E2 82" has lead E2, which
    // needs 3 bytes, but only 2 are there, so the length becomes 0.
    return bytes.size() - (start - 1) >= needed ? bytes.size() : start - 1;
}

} // namespace

QString PasswordCodec::encode(const QString &password)
{
    // Codes up to 0xFF map to Latin-1 one to one, so such passwords keep the shorter form without
    // the mark.
    const bool oneByteEach = std::all_of(password.cbegin(), password.cend(),
                                         [](QChar c) { return c.unicode() <= 0xFF; });
    if (oneByteEach)
        return encodeBytes(password.toLatin1());
    return utf8Mark + encodeBytes(password.toUtf8());
}

QString PasswordCodec::decode(const QString &stored)
{
    if (!stored.startsWith(utf8Mark))
        return QString::fromLatin1(decodeBytes(stored));
    // mid(1) skips the mark before unpacking.
    QByteArray bytes = decodeBytes(stored.mid(1));
    // The unpacked bytes can end inside a character, which fromUtf8 would otherwise turn into a
    // replacement character.
    bytes.truncate(wholeUtf8Length(bytes));
    return QString::fromUtf8(bytes);
}

QStringView PasswordCodec::alphabet()
{
    return Alphabet;
}
