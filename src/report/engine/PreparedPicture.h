#pragma once

#include <QByteArray>
#include <QRectF>

// A picture's image file (PNG, JPEG, BMP or GIF) and where it is drawn, in
// page coordinates (report units); nothing of it shows outside `clip`, the
// picture object's box.
struct PreparedPicture
{
    QByteArray image;
    QRectF rect;
    QRectF clip;
};
