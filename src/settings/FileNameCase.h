#pragma once

#include <QString>

class QDir;

// Files the program names in one letter case may have been written in
// another: on Windows, where the program comes from, both name one file, and
// installations are copied from there. On a case-sensitive file system the
// existing spelling is looked up so that the file is found either way.
class FileNameCase
{
public:
    // The name of the file in `folder` that matches `name` ignoring letter
    // case; `name` as given when none does. Several spellings may exist side
    // by side; the first in name order wins, so every spelling picks the
    // same file.
    static QString existingSpelling(const QDir &folder, const QString &name);
};
