#pragma once

#include <QString>

#include <stdexcept>

// A settings file could not be written. message() is the text the program
// shows, "Unable to write to <file>", the same text the Windows profile
// functions report.
class IniWriteError : public std::runtime_error
{
public:
    explicit IniWriteError(const QString &fileName);

    QString message() const { return m_message; }
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QString m_message;
};
