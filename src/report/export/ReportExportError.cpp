/*
 * Builds what() and message() with the same composed() helper, so both read as "FILE:
 * description".
 */
#include "ReportExportError.h"

using namespace Qt::StringLiterals;

namespace {

QString composed(const QString &fileName, const QString &description)
{
    return u"%1: %2"_s.arg(fileName, description);
}

} // namespace

ReportExportError::ReportExportError(const QString &fileName, const QString &description)
    : std::runtime_error(composed(fileName, description).toStdString()), m_fileName(fileName),
      m_description(description)
{
}

QString ReportExportError::message() const
{
    return composed(m_fileName, m_description);
}
