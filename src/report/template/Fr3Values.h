#pragma once

#include <QChar>
#include <QString>
#include <optional>

// How the template files spell numbers and flags. Numbers carry either "," or
// "." as decimal separator (the saving system's), so both are read; they are
// written with the separator the file came with, shortest exact form.
class Fr3Values
{
public:
    static std::optional<double> parseNumber(const QString &text);
    static QString formatNumber(double value, QChar decimalSeparator);
    // The separator a number text shows, or a null QChar for a whole number.
    static QChar separatorOf(const QString &text);
    static std::optional<bool> parseBool(const QString &text);
    static QString formatBool(bool value);
};
