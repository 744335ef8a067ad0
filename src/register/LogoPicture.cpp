/*
 * Produces logo JPEG bytes from a file or from an image. fromFile first checks that the path is a
 * file within maximumFileBytes, then decodes it with its kind read from the content. A JPEG file
 * keeps its own bytes, and any other picture is re-encoded through toJpeg. Every failure returns
 * empty bytes and a message with the path on the line below.
 */
#include "LogoPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

LogoPicture::Result failure(const QString &message, const QString &path)
{
    // The path is shown with the platform's separators, on its own line under the message.
    return {{}, message + u"\n"_s + QDir::toNativeSeparators(path)};
}

} // namespace

LogoPicture::Result LogoPicture::fromFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return failure(u"Logo dosyası bulunamadı:"_s, path);
    if (info.size() > maximumFileBytes) {
        return failure(u"Logo dosyası çok büyük. En çok %1 MB büyüklüğünde bir resim seçiniz:"_s
                           .arg(maximumFileBytes / (1024 * 1024)),
                       path);
    }

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The kind is asked before read() and comes from the content, so a JPEG named .png still
    // counts as "jpeg".
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull())
        return failure(u"Seçilen dosya bir resim değil ya da okunamıyor:"_s, path);

    if (format == "jpeg") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return failure(u"Logo dosyası okunamadı:"_s, path);
        // The JPEG is kept byte for byte, without a second lossy encoding.
        return {file.readAll(), {}};
    }
    const QByteArray jpeg = toJpeg(image);
    if (jpeg.isEmpty())
        return failure(u"Resim JPEG biçimine dönüştürülemedi:"_s, path);
    return {jpeg, {}};
}

QByteArray LogoPicture::toJpeg(const QImage &image)
{
    // The picture is painted over white on an opaque canvas, so transparent parts turn white; the
    // painter ends with its scope, before saving.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 90; an empty result tells callers the encoding failed.
    if (!opaque.save(&buffer, "JPEG", 90))
        return {};
    return bytes;
}
