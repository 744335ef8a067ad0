/*
 * Converts between code page 1254 bytes and UTF-16 through one mapping, character(). That function
 * handles six bytes by a switch, 0x80..0x9F by a 32-entry table, and every other byte as itself.
 * encode() inverts the same function into a hash built on first use, so both directions agree on
 * every defined byte.
 */
#include "Windows1254.h"

#include <QHash>

namespace {

// 0x80..0x9F; 0 marks the five positions the code page leaves undefined.
constexpr char16_t upperControlRange[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,
};

char16_t character(unsigned char byte)
{
    switch (byte) {
    case 0xD0: return 0x011E; // Ğ
    case 0xDD: return 0x0130; // İ
    case 0xDE: return 0x015E; // Ş
    case 0xF0: return 0x011F; // ğ
    case 0xFD: return 0x0131; // ı
    case 0xFE: return 0x015F; // ş
    default: break;
    }
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = upperControlRange[byte - 0x80];
        // The five undefined bytes decode to U+FFFD, the Unicode replacement character, rather
        // than to a control character.
        return mapped ? mapped : char16_t(0xFFFD);
    }
    return byte; // the rest matches Latin-1
}

// Every character the code page holds above ASCII, and its byte.
QHash<char16_t, char> upperBytes()
{
    QHash<char16_t, char> bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char16_t mapped = character(static_cast<unsigned char>(byte));
        // U+FFFD is left out of the hash, so encoding it, or any character with no byte, falls
        // back to '?'.
        if (mapped != 0xFFFD)
            bytes.insert(mapped, char(byte));
    }
    return bytes;
}

} // namespace

QString Windows1254::decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(character(static_cast<unsigned char>(byte))));
    return text;
}

QByteArray Windows1254::encode(QStringView text)
{
    static const QHash<char16_t, char> upper = upperBytes();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(c.unicode() < 0x80 ? char(c.unicode()) : upper.value(c.unicode(), '?'));
    return bytes;
}
