#pragma once

#include <QStringList>

class QTextStream;

// senet-arac yedekle KLASOR (--firma KOD | --firmalar) --dosya DOSYA [--uzerine-yaz]
// Backs the database up into DOSYA and checks that the file restores to the
// same rows in every table. A DOSYA already there is replaced only with
// "--uzerine-yaz", and a database file never.
class BackupCommand
{
public:
    explicit BackupCommand(QTextStream &out) : m_out(out) {}

    // Throws UsageError, SetupError, fb::Error.
    void run(const QStringList &arguments);

private:
    QTextStream &m_out;
};
