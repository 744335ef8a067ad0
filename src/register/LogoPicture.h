#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Turns what the user offers as a logo into the JPEG bytes the settings row
// keeps. A file is checked for its size before anything is read, so a huge
// file is refused without being loaded; its kind is decided from its
// content, not from its name.
class LogoPicture
{
public:
    // Larger files are refused: a logo printed 2.80 x 12.35 cm needs far less.
    static constexpr qint64 maximumFileBytes = 10 * 1024 * 1024;

    struct Result
    {
        QByteArray jpeg;
        QString error; // a message for the user; empty on success

        bool ok() const { return error.isEmpty(); }
    };

    // A JPEG file is kept as it is; any other picture is converted.
    static Result fromFile(const QString &path);
    // Transparent parts become white, as they print on paper.
    static QByteArray toJpeg(const QImage &image);
};
