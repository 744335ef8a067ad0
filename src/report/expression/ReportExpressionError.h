#pragma once

#include <QString>
#include <stdexcept>

// An expression of a template that cannot be read or evaluated: a syntax
// error, an unknown dataset, field, variable or function, a division by zero,
// a value of the wrong kind. The Turkish message names what is wrong.
class ReportExpressionError : public std::runtime_error
{
public:
    explicit ReportExpressionError(const QString &message);

    QString message() const { return m_message; }

private:
    QString m_message;
};
