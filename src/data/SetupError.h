#pragma once

#include <QString>
#include <stdexcept>

// A refusal or failure while setting up databases or their contents, with a
// Turkish message ready to be shown to the user.
class SetupError : public std::runtime_error
{
public:
    explicit SetupError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
