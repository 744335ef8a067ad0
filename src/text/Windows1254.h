#pragma once

#include <QByteArray>
#include <QString>

// Turkish Windows code page 1254, the encoding of templates written by older
// tools that declared UTF-8 but stored the system's code page, and of the
// CSV files Turkish spreadsheets open without asking. A table of our own
// keeps both directions independent of the ICU build of Qt.
class Windows1254
{
public:
    static QString decode(const QByteArray &bytes);
    // A character the code page has no byte for becomes "?".
    static QByteArray encode(QStringView text);
};
