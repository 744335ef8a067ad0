#pragma once

#include <QStringList>

class QTextStream;

// senet-arac geri-yukle KLASOR (--firma KOD | --firmalar) --dosya DOSYA [--evet]
// Restores DOSYA into a new file, checks it, and with "--evet" (the answer to
// the replace question) puts it in place of the database, keeping the
// replaced file beside it under a dated name. Without "--evet" nothing
// changes.
class RestoreCommand
{
public:
    explicit RestoreCommand(QTextStream &out) : m_out(out) {}

    // Throws UsageError, SetupError, fb::Error.
    void run(const QStringList &arguments);

private:
    QTextStream &m_out;
};
