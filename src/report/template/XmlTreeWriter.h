#pragma once

#include "XmlElement.h"

#include <QByteArray>

// Writes an element tree as UTF-8 XML, one element a line, attributes in the
// order they are held (line breaks inside values become character references).
class XmlTreeWriter
{
public:
    static QByteArray write(const XmlElement &root);
};
