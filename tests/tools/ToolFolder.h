#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// What one run of the tool gave back.
struct Outcome
{
    int exitCode = -1;
    QString out;
    QString err;
};

// A program folder of its own: a copy of the built tool with an "Ayarlar"
// folder holding the connection account, inside a temporary folder that also
// takes the installations the tool makes. The build's own "Ayarlar" is never
// touched.
class ToolFolder
{
public:
    ToolFolder()
    {
        QDir().mkpath(programFolder() + QStringLiteral("/Ayarlar"));
        QFile::copy(QStringLiteral(SENET_ARAC_PATH), program());
        QFile ini(settingsFile(QStringLiteral("Db_Ayar.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[DB_YOL]\r\nKullanici=SYSDBA\r\nSifre=test\r\n");
    }

    QString programFolder() const { return m_dir.filePath(QStringLiteral("program")); }
    QString program() const { return programFolder() + QStringLiteral("/senet-arac"); }
    QString settingsFile(const QString &name) const { return programFolder() + QStringLiteral("/Ayarlar/") + name; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    Outcome run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(program(), arguments);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(300000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // An installation of company ACME with user ALİ in `folder`.
    Outcome install(const QString &folder) const
    {
        return run({QStringLiteral("kurulum"), folder, QStringLiteral("--firma"), QStringLiteral("ACME"),
                    QStringLiteral("--kullanici"), QStringLiteral("ALİ")},
                   "s3cret şifre\n");
    }

private:
    QTemporaryDir m_dir;
};
