#pragma once

#include <QString>

// One private-profile INI file. Nothing is cached: every read opens the file
// anew and every write replaces the file at once, atomically, keeping its
// permissions and every line it does not change. Reading an absent file,
// section or key gives the default. A write that fails throws IniWriteError.
//
// The settings files that hold a login, "Db_Ayar.ini" (the database account)
// and "Acilis.ini" (the remembered password, also spelled "acilis.ini"), are
// left readable and writable by their owner only after every write, whoever
// wrote them first and whatever their permissions were.
class IniFile
{
public:
    explicit IniFile(const QString &fileName);

    QString fileName() const { return m_fileName; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;

    // Creates the file or the section when absent; never creates a folder.
    void writeString(const QString &section, const QString &key, const QString &value) const;

private:
    QString m_fileName;
};
