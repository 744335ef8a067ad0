#pragma once

#include "XmlElement.h"

// Lays a template that inherits another over its parent: the child's root is
// <inherited ParentReport="…">, its <inherited Name="…"> elements change the
// attributes and children of the parent's element of that name, unnamed lists
// (datasets, variables) replace the parent's, and other elements are added.
class TemplateInheritance
{
public:
    static bool inherits(const XmlElement &root);
    static QString parentFileName(const XmlElement &root);
    static XmlElement merged(const XmlElement &parentRoot, const XmlElement &childRoot);
};
