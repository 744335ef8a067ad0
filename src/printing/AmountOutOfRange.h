#pragma once

#include <QString>
#include <stdexcept>

// An amount that cannot be written in words: not a number, infinite, or
// outside the fixed-point range of the amount text (0, or a magnitude from
// 0.00001 up to, not including, 10^15 once rounded to 15 significant
// digits). Raised instead of producing a wrong text.
class AmountOutOfRange : public std::invalid_argument
{
public:
    explicit AmountOutOfRange(double amount);

    double amount() const { return m_amount; }
    // Turkish text for the user.
    QString message() const { return m_message; }

private:
    AmountOutOfRange(double amount, const QString &message);

    double m_amount;
    QString m_message;
};
