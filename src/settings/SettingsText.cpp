#include "settings/SettingsText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

constexpr char16_t Undefined = u'\uFFFD';

// Windows-1254 differs from Latin-1 in 0x80..0x9F and in the six Turkish
// letters Ğ İ Ş ğ ı ş; it is written out here so that reading legacy files
// does not depend on the codecs the Qt build happens to carry.
constexpr std::array<char16_t, 32> HighControlRange = {
    u'\u20AC', Undefined, u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', Undefined, Undefined, Undefined,
    Undefined, u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', Undefined, Undefined, u'\u0178',
};

char16_t windows1254ToUnicode(uchar byte)
{
    switch (byte) {
    case 0xD0: return u'\u011E'; // Ğ
    case 0xDD: return u'\u0130'; // İ
    case 0xDE: return u'\u015E'; // Ş
    case 0xF0: return u'\u011F'; // ğ
    case 0xFD: return u'\u0131'; // ı
    case 0xFE: return u'\u015F'; // ş
    default: break;
    }
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRange[byte - 0x80];
    return char16_t(byte);
}

QString decodeWindows1254(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(windows1254ToUnicode(uchar(byte))));
    return text;
}

const QByteArray Utf8ByteOrderMark("\xEF\xBB\xBF");

} // namespace

SettingsText::Decoded SettingsText::decode(const QByteArray &bytes)
{
    Decoded decoded;
    QByteArrayView content(bytes);
    if (content.startsWith(Utf8ByteOrderMark)) {
        decoded.hadByteOrderMark = true;
        content = content.sliced(Utf8ByteOrderMark.size());
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    decoded.text = utf8.decode(content);
    if (utf8.hasError())
        decoded.text = decodeWindows1254(content);
    return decoded;
}

QByteArray SettingsText::encode(const QString &text, bool withByteOrderMark)
{
    QByteArray bytes = withByteOrderMark ? Utf8ByteOrderMark : QByteArray();
    return bytes + text.toUtf8();
}
