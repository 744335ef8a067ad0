#pragma once

#include "settings/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>

// The benchmarks live apart from the program's folder; the main window they
// open reads and creates its settings files ("Ozel_Kod.ini") in a folder of
// their own instead, made for the run and gone after it.
class BenchProgramFolder
{
public:
    BenchProgramFolder()
    {
        QDir(m_folder.path()).mkdir(QStringLiteral("Ayarlar"));
        ProgramFolder::setPath(m_folder.path());
    }
    ~BenchProgramFolder() { ProgramFolder::setPath({}); }
    BenchProgramFolder(const BenchProgramFolder &) = delete;
    BenchProgramFolder &operator=(const BenchProgramFolder &) = delete;

private:
    QTemporaryDir m_folder;
};
