#pragma once

#include <QString>

// The folder "beside the executable" that holds "Ayarlar" and "Rapor".
//
// It is a process-wide setting rather than a hard-wired call to
// QCoreApplication::applicationDirPath() so that tests and tools can point the
// whole program at another folder.
class ProgramFolder
{
public:
    // The folder set by setPath(), else the executable's folder.
    static QString path();
    // An empty path returns to the executable's folder.
    static void setPath(const QString &folder);

    // "<folder>/Ayarlar" with the platform's separators.
    static QString settingsFolder();

    // "<folder>/Ayarlar/<name>" with the platform's separators. The program
    // spells some files in two ways ("Acilis.ini", "acilis.ini"); on Windows
    // both name one file, so here an existing file whose name matches while
    // ignoring case is used whatever the spelling, and `name` as given only
    // when no such file exists yet.
    static QString settingsFile(const QString &name);
};
