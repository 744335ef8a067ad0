#pragma once

#include "report/template/ReportTemplate.h"

#include <QString>

// The report object every print command goes through: it holds the template
// loaded last and nothing of its own. Each load replaces the content
// entirely; a file that does not exist leaves it empty without an error,
// and the command shows that empty report. A parent template is read from
// the same folder.
class LoadedReport
{
public:
    // Throws TemplateError for a file that exists but is no readable template;
    // the report is empty then.
    void load(const QString &path);
    void clear();

    ReportTemplate &reportTemplate() { return m_template; }
    const ReportTemplate &reportTemplate() const { return m_template; }
    // Where the template was loaded from, even when no such file exists.
    QString fileName() const { return m_fileName; }
    bool isEmpty() const { return m_template.pages.isEmpty(); }

private:
    ReportTemplate m_template;
    QString m_fileName;
};
