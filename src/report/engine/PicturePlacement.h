#pragma once

#include <QByteArray>
#include <QRectF>

#include <optional>

struct ReportObject;

// Where a picture object draws its image inside its box: stretched to the
// box, or to the largest size that keeps the image's proportions, or at the
// image's own size (one pixel per report unit); from the box's top left
// corner or centred in it.
class PicturePlacement
{
public:
    // nullopt when the bytes hold no image.
    static std::optional<QRectF> place(const ReportObject &object, const QByteArray &image, const QRectF &box);
};
