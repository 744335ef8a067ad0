#pragma once

#include <QString>

// A part of a template that is kept on saving but neither run nor drawn:
// scripts, event handlers, dialog pages, objects of kinds this engine does not
// draw. A preview lists them so that the user knows what is missing.
struct SkippedPart
{
    QString name;        // the component name, or the attribute for a handler
    QString kind;        // the element tag or "ScriptText"
    QString description; // one Turkish sentence for the notice

    bool operator==(const SkippedPart &) const = default;
};
