/*
 * Builds the error text with the same helper for std::runtime_error's what() and for message(), so
 * both read alike: "FILE: satır N: description", or "FILE: description" when no line is known.
 */
#include "TemplateError.h"

using namespace Qt::StringLiterals;

namespace {

QString composed(const QString &fileName, qint64 line, const QString &description)
{
    // A line of 0 or less leaves the line part out, so a reader without a position gives "FILE:
    // description".
    if (line > 0)
        return u"%1: satır %2: %3"_s.arg(fileName).arg(line).arg(description);
    return u"%1: %2"_s.arg(fileName, description);
}

} // namespace

TemplateError::TemplateError(const QString &fileName, qint64 line, const QString &description)
    : std::runtime_error(composed(fileName, line, description).toStdString()),
      m_fileName(fileName), m_line(line), m_description(description)
{
}

QString TemplateError::message() const
{
    return composed(m_fileName, m_line, m_description);
}
