/*
 * Resolves the program folder from a process-wide override kept in a function-local static,
 * falling back to the executable's folder, and builds the settings paths below it.
 */
#include "settings/ProgramFolder.h"

#include "settings/FileNameCase.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

QString &overriddenPath()
{
    static QString path;
    return path;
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
    // cleanPath folds doubled separators and ".." parts from an override such as "C:/x/" before
    // the native separators are applied.
    return QDir::toNativeSeparators(QDir::cleanPath(path() + u"/Ayarlar"_s));
}

QString ProgramFolder::settingsFile(const QString &name)
{
    const QDir folder(settingsFolder());
    return QDir::toNativeSeparators(folder.filePath(FileNameCase::existingSpelling(folder, name)));
}
