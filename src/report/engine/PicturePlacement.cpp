/*
 * Works out the rectangle a picture draws in from the image's pixel size and the object's stretch,
 * aspect and centring flags.
 */
#include "PicturePlacement.h"

#include "report/template/ReportObject.h"

#include <QBuffer>
#include <QImageReader>

namespace {

QSizeF imageSize(const QByteArray &image)
{
    QBuffer buffer;
    buffer.setData(image);
    QImageReader reader(&buffer);
    // Reads the header only.
    const QSize size = reader.size();
    if (size.isValid())
        return size;
    return reader.read().size(); // formats that tell no size before reading
}

} // namespace

std::optional<QRectF> PicturePlacement::place(const ReportObject &object, const QByteArray &image, const QRectF &box)
{
    if (image.isEmpty())
        return std::nullopt;
    const QSizeF natural = imageSize(image);
    // An image whose size cannot be read, or whose size is zero in either direction, is not
    // placed.
    if (natural.isEmpty())
        return std::nullopt;
    QSizeF size = natural;
    // An image that is not stretched keeps its pixel size, even when that is larger than the box.
    if (object.pictureStretched)
        size = natural.scaled(box.size(), object.keepAspectRatio ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    QRectF placed(box.topLeft(), size);
    // Centring puts the rectangle's centre on the box's centre, so an image larger than the box
    // spills over opposite sides equally.
    if (object.pictureCentered)
        placed.moveCenter(box.center());
    return placed;
}
