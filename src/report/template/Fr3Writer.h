#pragma once

#include "ReportTemplate.h"

#include <QByteArray>
#include <QString>

// Writes templates in the ".fr3" layout. What the model does not describe of
// a loaded file is written back as it was read. A template that inherited
// another is saved whole, parent included, so it no longer needs the parent.
class Fr3Writer
{
public:
    static QByteArray toBytes(const ReportTemplate &report);
    // Replaces the file only once everything is written; a TemplateError
    // otherwise, the old file left as it was.
    static void save(const ReportTemplate &report, const QString &path);
};
