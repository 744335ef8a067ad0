#pragma once

#include <functional>

class QTextStream;

// Runs one command and turns its outcome into the tool's exit code: 0 when it
// succeeded, 2 for a command line that was not understood (message and usage
// on `err`), 1 for an operation that failed (its message on `err`).
class CommandRunner
{
public:
    static int run(const std::function<void()> &command, QTextStream &err);
    static void printUsage(QTextStream &err);
};
