#pragma once

#include <QString>
#include <stdexcept>

// A print that produced nothing worth writing (no template, an empty
// report) or found no such debtor; the tool prints the Turkish message and
// ends with exit code 1.
class PrintFailure : public std::runtime_error
{
public:
    explicit PrintFailure(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
