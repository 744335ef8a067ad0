#pragma once

#include <QString>
#include <stdexcept>

// The command line was not understood; the tool prints the message with its
// usage and ends with exit code 2.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
