#pragma once

#include <QStringList>

class QTextStream;

// senet-arac liste KLASOR --firma KOD --liste vadesi-gelen|tum-senetler|borclular
//     [--donem dun|bugun|...|gelecek-yil] [--odenen|--odenmeyen] --cikti DOSYA
// Writes one of the main window's lists as its tab shows it after the same
// menu entries (the due list opens on today's unpaid notes), with the same
// columns, order and footer, to .xls, .xlsx or .csv by the file's extension.
// Nothing is written when anything fails; the databases are only read.
class ListCommand
{
public:
    explicit ListCommand(QTextStream &out) : m_out(out) {}

    // Throws UsageError, SetupError, fb::Error, SpreadsheetExportError.
    void run(const QStringList &arguments);

private:
    QTextStream &m_out;
};
