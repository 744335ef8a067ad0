#pragma once

#include <QString>

// One private-profile INI file. Nothing is cached: every read opens the file
// anew and every write replaces the file at once, atomically, keeping its
// permissions and every line it does not change. Reading an absent file,
// section or key gives the default. A write that fails throws IniWriteError.
class IniFile
{
public:
    enum class Access {
        Shared,    // a new file gets the usual permissions; an existing one keeps its own
        OwnerOnly, // every write leaves the file readable and writable by its owner only
    };

    explicit IniFile(const QString &fileName, Access access = Access::Shared);

    QString fileName() const { return m_fileName; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;

    // Creates the file or the section when absent; never creates a folder.
    void writeString(const QString &section, const QString &key, const QString &value) const;

private:
    QString m_fileName;
    Access m_access;
};
