#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A small PNG of one colour, as a template or a blob field would hold it.
inline QByteArray solidColourPng(Qt::GlobalColor color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
