#pragma once

#include <QString>

#include <stdexcept>

// A format writer could not write: the system's error number when the cause
// is known (ENOSPC, EACCES, ...), otherwise 0 and the library's own words.
class SpreadsheetWriteFailure : public std::runtime_error
{
public:
    explicit SpreadsheetWriteFailure(int systemError, const QString &detail = {});

    int systemError() const { return m_systemError; }
    QString detail() const { return m_detail; }

private:
    int m_systemError;
    QString m_detail;
};
