/*
 * Keeps the last loaded template and its path; load clears first, so a missing file leaves an
 * empty report under the new name.
 */
#include "LoadedReport.h"

#include "report/template/Fr3Reader.h"

#include <QFileInfo>

void LoadedReport::load(const QString &path)
{
    clear();
    m_fileName = path;
    if (QFileInfo::exists(path))
        m_template = Fr3Reader::load(path);
}

void LoadedReport::clear()
{
    m_template = ReportTemplate();
    m_fileName.clear();
}
