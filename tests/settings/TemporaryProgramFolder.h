/*
 * Gives each test its own program folder: the constructor creates an empty Ayarlar subfolder in a
 * new temporary directory and only then points ProgramFolder at it, and the destructor sets
 * ProgramFolder back to an empty path. isValid tells whether that pointing happened.
 */
#pragma once

#include "settings/ProgramFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A program folder of its own, with an empty "Ayarlar", for one test function.
class TemporaryProgramFolder
{
public:
    TemporaryProgramFolder()
    {
        if (m_dir.isValid() && QDir(m_dir.path()).mkdir(QStringLiteral("Ayarlar")))
            ProgramFolder::setPath(m_dir.path());
    }
    ~TemporaryProgramFolder() { ProgramFolder::setPath({}); }

    bool isValid() const { return ProgramFolder::path() == m_dir.path(); }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // "Ayarlar/<name>"; the folder itself for an empty name.
    QString settingsPath(const QString &name) const { return m_dir.filePath(QStringLiteral("Ayarlar/") + name); }

private:
    QTemporaryDir m_dir;
};

inline QByteArray readBytes(const QString &fileName)
{
    QFile file(fileName);
    // A file that is absent or cannot be opened reads as empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(fileName));
    QCOMPARE(file.write(bytes), bytes.size());
}
