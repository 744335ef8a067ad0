#pragma once

#include "settings/IniFile.h"

#include <QString>

// "Db_Ayar.ini", section "DB_YOL": where the databases are and with which
// account the program connects to them. The values come with the installed
// file; every key reads as empty when absent.
class DatabaseSettings
{
public:
    static QString defaultFileName(); // "Db_Ayar.ini" in the settings folder

    explicit DatabaseSettings(const QString &fileName = defaultFileName());

    QString databaseFolder() const; // "Veri Tabani Yol"
    QString user() const;           // "Kullanici"
    QString password() const;       // "Sifre"

    // For installation tools; the program itself never writes this file.
    // Throws IniWriteError.
    void setDatabaseFolder(const QString &folder) const;

private:
    IniFile m_file;
};
