#pragma once

#include <QString>
#include <stdexcept>

// A prepared report that could not be written out: the file and a Turkish
// description of what went wrong.
class ReportExportError : public std::runtime_error
{
public:
    ReportExportError(const QString &fileName, const QString &description);

    QString fileName() const { return m_fileName; }
    // "FILE: description"
    QString message() const;

private:
    QString m_fileName;
    QString m_description;
};
