#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A picture stored in a template: the image file itself (PNG, JPEG, BMP or
// GIF) and the framing the file kept around it, the graphic's class name as a
// length-prefixed string and, for some classes, the image's byte count before
// the image. Templates store the whole as hexadecimal text.
struct ReportPicture
{
    QByteArray image;
    QByteArray graphicClass;   // "TPngImage", "TJPEGImage", ...; empty: the bare image
    bool sizePrefixed = false; // a little-endian 32-bit byte count precedes the image

    bool isEmpty() const { return image.isEmpty(); }

    // nullopt when the text is not hexadecimal or holds no known image.
    static std::optional<ReportPicture> fromPropData(const QString &hexText);
    static ReportPicture fromImage(const QByteArray &imageFile);
    QString toPropData() const;

    bool operator==(const ReportPicture &) const = default;
};
