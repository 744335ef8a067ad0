/*
 * Decodes a template's hex picture property into an image and its framing, and encodes it back. An
 * image format is recognised only by its leading bytes, checked against imageKinds. fromPropData
 * first tries the bytes as a bare image. Failing that, it reads them as a length-prefixed class
 * name followed by the image, with an optional 32-bit byte count in between. fromImage picks the
 * class and count flag from the format, and toPropData writes the same framing back as upper-case
 * hex.
 */
#include "ReportPicture.h"

#include <QtEndian>

#include <array>
#include <cctype>

using namespace Qt::StringLiterals;

namespace {

struct ImageKind
{
    QByteArrayView signature;
    QByteArrayView graphicClass;
    bool sizePrefixed;
};

// Each entry gives the class name fromImage assigns and whether that class's framing carries a
// byte count.
const std::array imageKinds{
    ImageKind{QByteArrayView("\x89PNG\r\n\x1A\n", 8), "TPngImage", false},
    ImageKind{QByteArrayView("\xFF\xD8\xFF", 3), "TJPEGImage", true},
    ImageKind{QByteArrayView("GIF8", 4), "TGIFImage", false},
    ImageKind{QByteArrayView("BM", 2), "TBitmap", true},
};

const ImageKind *kindOf(QByteArrayView image)
{
    for (const ImageKind &kind : imageKinds) {
        if (image.startsWith(kind.signature))
            return &kind;
    }
    return nullptr;
}

} // namespace

std::optional<ReportPicture> ReportPicture::fromPropData(const QString &hexText)
{
    const QByteArray hex = hexText.trimmed().toLatin1();
    // Odd-length or non-hex text is refused before decoding, because fromHex skips invalid
    // characters silently.
    if (hex.isEmpty() || hex.size() % 2 != 0)
        return std::nullopt;
    for (const char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromHex(hex);
    // Bytes that start with a known image are the whole picture, with no class name.
    if (kindOf(bytes)) {
        ReportPicture bare;
        bare.image = bytes;
        return bare;
    }
    // The first byte is the class name's length, and bytes cannot be empty here. A length of 9
    // needs at least 10 bytes.
    const int classLength = static_cast<unsigned char>(bytes.at(0));
    if (classLength == 0 || 1 + classLength > bytes.size())
        return std::nullopt;

    ReportPicture picture;
    picture.graphicClass = bytes.mid(1, classLength);
    QByteArray rest = bytes.mid(1 + classLength);
    // A byte count is only taken when it equals exactly the number of bytes after it and those
    // bytes start a known image. For example, 1000 in four little-endian bytes ahead of a
    // 1000-byte PNG.
    if (!kindOf(rest) && rest.size() > 4) {
        const quint32 size = qFromLittleEndian<quint32>(rest.constData());
        if (size == quint32(rest.size() - 4) && kindOf(QByteArrayView(rest).sliced(4))) {
            picture.sizePrefixed = true;
            rest.remove(0, 4);
        }
    }
    // A valid class name alone is not enough: the rest must start a known image.
    if (!kindOf(rest))
        return std::nullopt;
    picture.image = rest;
    return picture;
}

ReportPicture ReportPicture::fromImage(const QByteArray &imageFile)
{
    ReportPicture picture;
    picture.image = imageFile;
    if (const ImageKind *kind = kindOf(imageFile)) {
        // An unknown format keeps an empty class and no count, so toPropData writes the bare
        // image.
        picture.graphicClass = kind->graphicClass.toByteArray();
        picture.sizePrefixed = kind->sizePrefixed;
    }
    return picture;
}

QString ReportPicture::toPropData() const
{
    if (image.isEmpty())
        return {};
    QByteArray bytes;
    // Mirrors fromPropData: the class length and name, then the optional byte count, then the
    // image.
    if (!graphicClass.isEmpty()) {
        bytes.append(char(graphicClass.size()));
        bytes.append(graphicClass);
    }
    if (sizePrefixed) {
        char size[4];
        qToLittleEndian<quint32>(quint32(image.size()), size);
        bytes.append(size, 4);
    }
    bytes.append(image);
    // Encoded as upper-case hexadecimal, two characters per byte.
    return QString::fromLatin1(bytes.toHex().toUpper());
}
