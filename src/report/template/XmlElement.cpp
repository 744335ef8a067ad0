/*
 * Linear lookups over an element's attribute and child lists. Attribute order is kept, and when
 * names repeat the first match wins.
 */
#include "XmlElement.h"

using namespace Qt::StringLiterals;

bool XmlElement::hasAttribute(const QString &name) const
{
    for (const XmlAttribute &attribute : attributes) {
        if (attribute.name == name)
            return true;
    }
    return false;
}

QString XmlElement::attribute(const QString &name) const
{
    for (const XmlAttribute &attribute : attributes) {
        if (attribute.name == name)
            return attribute.value;
    }
    return {};
}

void XmlElement::setAttribute(const QString &name, const QString &value)
{
    // Overwrites the first attribute with that name in place, keeping its position. A new name
    // goes to the end.
    for (XmlAttribute &attribute : attributes) {
        if (attribute.name == name) {
            attribute.value = value;
            return;
        }
    }
    attributes.append({name, value});
}

// The returned pointer points into children and holds only until that list changes. An empty name
// matches the first child that has no Name attribute.
XmlElement *XmlElement::childNamed(const QString &nameAttribute)
{
    for (XmlElement &child : children) {
        if (child.attribute(u"Name"_s) == nameAttribute)
            return &child;
    }
    return nullptr;
}
