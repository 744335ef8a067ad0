/*
 * Writes an element tree depth first with QXmlStreamWriter into a byte array, indented by two
 * spaces, so the tree XmlTreeReader kept is saved again.
 */
#include "XmlTreeWriter.h"

#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace {

void writeElement(QXmlStreamWriter &xml, const XmlElement &element)
{
    xml.writeStartElement(element.tag);
    for (const XmlAttribute &attribute : element.attributes)
        xml.writeAttribute(attribute.name, attribute.value);
    // An element's text is written before any of its children.
    if (!element.text.isEmpty())
        xml.writeCharacters(element.text);
    for (const XmlElement &child : element.children)
        writeElement(xml, child);
    xml.writeEndElement();
}

} // namespace

QByteArray XmlTreeWriter::write(const XmlElement &root)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    // Version 1.0 with standalone set to false, which writes standalone="no" into the declaration.
    xml.writeStartDocument(u"1.0"_s, false);
    writeElement(xml, root);
    xml.writeEndDocument();
    return bytes;
}
