/*
 * Scans the folder's files, hidden and system ones included, in name order and returns the first
 * whose name equals the given one without regard to case; folders are never matched.
 */
#include "settings/FileNameCase.h"

#include <QDir>

QString FileNameCase::existingSpelling(const QDir &folder, const QString &name)
{
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}
