#pragma once

#include <QString>

// What the login window remembers between runs: section "ACILIS" of
// "Acilis.ini", the password encoded with PasswordCodec. The encoding is no
// protection, so the file is created readable by its owner only.
struct RememberedLogin
{
    bool remember = false; // "ANIMSA" exactly "True"
    QString company;       // "FIRMA"
    QString user;          // "KULLANICI"
    QString password;      // "SIFRE", decoded

    static QString defaultFileName(); // "Acilis.ini" in the settings folder

    // Absent keys read as empty. The texts are read whatever "ANIMSA" says.
    static RememberedLogin read(const QString &fileName = defaultFileName());

    // Stores the record as given when `remember` is set, otherwise "False"
    // and empty texts. Throws IniWriteError at the first write that fails.
    void write(const QString &fileName = defaultFileName()) const;
};
