#pragma once

#include <QString>

class QTextStream;

// A password given to the tool as one line on standard input, never on the
// command line where other users of the machine could read it.
class PasswordInput
{
public:
    // The line without its line break. Throws UsageError for an empty one.
    static QString read(QTextStream &in);
};
