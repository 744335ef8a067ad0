#pragma once

#include <QString>

// Keeps an amount readable while it is typed: thousands grouped with dots
// and at most `decimals` digits after the comma, so "1234567,891" reads
// "1.234.567,89" as the user goes. Characters that cannot belong to an
// amount are dropped. The cursor stays behind the same digit it was behind.
struct AmountTyping
{
    QString text;
    int cursor = 0;

    static AmountTyping reformat(const QString &typed, int cursor, int decimals);
};
