#pragma once

#include <QString>

#include <optional>

// Stored flags are the exact texts "True" and "False". Any other text, letter
// case included ("true", "TRUE"), is neither: it leaves a check box as it
// was and never switches anything on.
class FlagText
{
public:
    static QString of(bool on);
    static bool isOn(const QString &text);                  // exactly "True"
    static std::optional<bool> parse(const QString &text);  // "True", "False", else none
};
