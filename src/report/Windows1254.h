#pragma once

#include <QByteArray>
#include <QString>

// Turkish Windows code page 1254, the encoding of templates written by older
// tools that declared UTF-8 but stored the system's code page. A table of our
// own keeps the reading independent of the ICU build of Qt.
class Windows1254
{
public:
    static QString decode(const QByteArray &bytes);
};
