#include "settings/PasswordCodec.h"

#include <QStringDecoder>

namespace {

constexpr QStringView Alphabet = u"8fIStavumbq3XezATNopRhckJP5dFMEyxD9i0_Gj6Hr1sL-YQU4Z2WVCBnOK7wgl";
static_assert(Alphabet.size() == 64);

QString encodeBytes(const QByteArray &bytes)
{
    QString result;
    result.reserve((bytes.size() * 8 + 5) / 6);
    quint32 accumulator = 0;
    int bits = 0;
    for (const char byte : bytes) {
        accumulator = (accumulator << 8) | uchar(byte);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            result.append(Alphabet[accumulator >> bits]);
            accumulator &= (1u << bits) - 1;
        }
    }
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
        if (bits >= 8) {
            bits -= 8;
            result.append(char((accumulator >> bits) & 0xFF));
            accumulator &= (1u << bits) - 1;
        }
    }
    return result;
}

} // namespace

QString PasswordCodec::encode(const QString &password)
{
    return encodeBytes(password.toUtf8());
}

QString PasswordCodec::decode(const QString &stored)
{
    const QByteArray bytes = decodeBytes(stored);
    // Bytes EF BB BF are a password's own text here, not a byte order mark.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QStringView PasswordCodec::alphabet()
{
    return Alphabet;
}
