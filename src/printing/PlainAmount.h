#pragma once

#include <QString>
#include <optional>

// An amount typed on the command line: optional "+" or "-", digits, and
// optionally a "." or "," decimal separator followed by at least one digit;
// the digits before the separator may be left out ("12", "12,50", "-0.30",
// ",5"; not "12,").
// No grouping, blanks, exponent or words ("nan", "inf"): anything else gives
// no value. Numbers too long for a double come back as an infinity, so that
// the caller reports them as out of range rather than as malformed.
std::optional<double> parsePlainAmount(const QString &text);
