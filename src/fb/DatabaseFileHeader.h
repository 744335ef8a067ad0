#pragma once

#include <QString>

namespace fb {

// Tells a Firebird database file by its first page, whatever its name: the
// header page begins with the page type 1, the page size and the on-disk
// structure version marked as Firebird's. A backup file, a text or an empty
// file never looks like one.
class DatabaseFileHeader
{
public:
    // False for a file that is absent or cannot be read.
    static bool isDatabase(const QString &path);
};

} // namespace fb
