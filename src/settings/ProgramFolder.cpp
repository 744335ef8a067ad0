#include "settings/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

QString &overriddenPath()
{
    static QString path;
    return path;
}

// Several spellings may exist side by side on a case-sensitive file system;
// the first in name order wins so that every spelling picks the same file.
QString existingSpelling(const QDir &folder, const QString &name)
{
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString ProgramFolder::path()
{
    const QString &path = overriddenPath();
    return path.isEmpty() ? QCoreApplication::applicationDirPath() : path;
}

void ProgramFolder::setPath(const QString &folder)
{
    overriddenPath() = folder;
}

QString ProgramFolder::settingsFolder()
{
    return QDir::toNativeSeparators(QDir::cleanPath(path() + u"/Ayarlar"_s));
}

QString ProgramFolder::settingsFile(const QString &name)
{
    const QDir folder(settingsFolder());
    return QDir::toNativeSeparators(folder.filePath(existingSpelling(folder, name)));
}
