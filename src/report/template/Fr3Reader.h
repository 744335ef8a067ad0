#pragma once

#include "ReportTemplate.h"

#include <QByteArray>
#include <QString>

// Opens ".fr3" template files. A template that inherits another is laid over
// its parent, read from the same folder. Everything that goes wrong (missing
// or unreadable file, malformed XML, a file that is no template, a missing or
// circular parent) raises a TemplateError naming the file.
class Fr3Reader
{
public:
    static ReportTemplate load(const QString &path);
    // `fileName` names the bytes in errors and is where a parent is looked for.
    static ReportTemplate parse(const QByteArray &bytes, const QString &fileName);
};
