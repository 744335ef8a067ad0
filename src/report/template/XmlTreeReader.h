#pragma once

#include "XmlElement.h"

#include <QByteArray>
#include <QString>

// Reads the bytes of a template file into an element tree. Text that is not
// valid UTF-8 is read as Windows-1254 whatever the XML declaration says, since
// templates saved on Turkish systems carry that code page under a UTF-8
// declaration. Malformed XML raises a TemplateError with the line.
class XmlTreeReader
{
public:
    static XmlElement read(const QByteArray &bytes, const QString &fileName);
};
