#pragma once

#include <QStringList>
#include <QTextStream>

// senet-arac tutar-yazi TUTAR [--doviz] [--mod 0|1|2]
//
// `arguments` are the words after "tutar-yazi". Writes the amount in words,
// trailing blanks included, and a newline to `out` and returns 0. A usage
// error (missing or malformed TUTAR, unknown option, bad mode) returns 2 and
// an amount that cannot be written in words returns 1, each with a Turkish
// message on `err`.
int runAmountWordsCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
