#pragma once

#include <QString>
#include <stdexcept>

// A template file that cannot be read or written: the file, the line when the
// fault has one (0 otherwise) and a Turkish description.
class TemplateError : public std::runtime_error
{
public:
    TemplateError(const QString &fileName, qint64 line, const QString &description);

    QString fileName() const { return m_fileName; }
    qint64 line() const { return m_line; }
    // "FILE: satır N: description", or "FILE: description" without a line.
    QString message() const;

private:
    QString m_fileName;
    qint64 m_line;
    QString m_description;
};
