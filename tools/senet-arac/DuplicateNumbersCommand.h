#pragma once

#include <QStringList>

class QTextStream;

// senet-arac mukerrer-numaralar KLASOR --firma KOD
// Lists every tracking and collection number the company holds on more than
// one row, each with its notes or collections (debtor, date, amount): the
// numbers to put right before the file can gain its unique number indexes.
// Succeeds when there are none; fails, after the list, when there are. The
// database is only read.
class DuplicateNumbersCommand
{
public:
    explicit DuplicateNumbersCommand(QTextStream &out) : m_out(out) {}

    // Throws UsageError, SetupError (also for duplicates found), fb::Error.
    void run(const QStringList &arguments);

private:
    QTextStream &m_out;
};
