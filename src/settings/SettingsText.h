#pragma once

#include <QByteArray>
#include <QString>

// The text encoding of the files under "Ayarlar": written as UTF-8; files
// left by older installations are in the Turkish Windows code page 1254, so
// bytes that are not valid UTF-8 are read as Windows-1254.
class SettingsText
{
public:
    struct Decoded
    {
        QString text;
        bool hadByteOrderMark = false;
    };

    static Decoded decode(const QByteArray &bytes);
    static QByteArray encode(const QString &text, bool withByteOrderMark = false);
};
