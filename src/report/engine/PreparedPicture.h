#pragma once

#include <QByteArray>
#include <QRectF>

// A picture's image file (PNG, JPEG, BMP or GIF) and where it is drawn, in
// page coordinates (report units).
struct PreparedPicture
{
    QByteArray image;
    QRectF rect;
};
