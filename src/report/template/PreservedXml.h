#pragma once

#include "XmlElement.h"

#include <QList>
#include <QStringList>

struct PositionedElement
{
    int position = 0; // index among all children of the element it was read from
    XmlElement element;

    bool operator==(const PositionedElement &) const = default;
};

// What the template model does not describe of one element, kept so that
// saving gives back every attribute and child the file had, in its order.
struct PreservedXml
{
    QStringList attributeOrder; // every attribute name as read, known ones too
    QList<XmlAttribute> unknownAttributes;
    QList<PositionedElement> unknownChildren;

    bool operator==(const PreservedXml &) const = default;
};
