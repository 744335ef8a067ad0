// Backup and restore of a large company through the service manager, side by
// side with the engine's own command-line tool on the same file:
//
//   bench_backup COMPANY.FDB [--tekrar N]
//
// COMPANY.FDB is backed up and restored many times: give a copy. Each round
// runs gbak -b, the program's backup, gbak -c and the program's restore, and
// last the program's whole checked backup (backup, restore into a scratch
// file, row counts of every table compared).

#include "data/DatabaseBackup.h"
#include "fb/BackupRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

double seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

void gbak(const QStringList &arguments)
{
    QProcess process;
    process.start(u"gbak"_s, QStringList{u"-user"_s, u"SYSDBA"_s} + arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("gbak failed: %s", process.readAllStandardError().constData());
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: bench_backup COMPANY.FDB [--tekrar N]\n";
        return 2;
    }
    const QString database = QFileInfo(arguments.at(1)).absoluteFilePath();
    const qsizetype roundsAt = arguments.indexOf(u"--tekrar"_s);
    const int rounds = roundsAt > 0 ? arguments.value(roundsAt + 1).toInt() : 3;
    const fb::ConnectionParams params{database, u"SYSDBA"_s, {}};
    const QString folder = QFileInfo(database).absolutePath();
    const QString toolBackup = folder + u"/bench_gbak.fbk"_s, ownBackup = folder + u"/bench_own.fbk"_s;
    const QString toolRestore = folder + u"/bench_gbak.fdb"_s, ownRestore = folder + u"/bench_own.fdb"_s;
    const std::atomic_bool notCancelled = false;

    QList<double> gbakB, ownB, gbakC, ownC, checked;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &f : {toolBackup, ownBackup, toolRestore, ownRestore})
            QFile::remove(f);
        gbakB << seconds([&] { gbak({u"-b"_s, database, toolBackup}); });
        ownB << seconds([&] { fb::BackupRun::backup(params, ownBackup).run(notCancelled); });
        gbakC << seconds([&] { gbak({u"-c"_s, u"-page_size"_s, u"16384"_s, toolBackup, toolRestore}); });
        ownC << seconds([&] { fb::BackupRun::restore(ownBackup, {ownRestore, u"SYSDBA"_s, {}}).run(notCancelled); });
        QFile::remove(ownBackup);
        checked << seconds([&] { DatabaseBackup(params).run(ownBackup, notCancelled); });
    }
    for (const QString &f : {toolBackup, ownBackup, toolRestore, ownRestore})
        QFile::remove(f);

    QTextStream out(stdout);
    out << u"rounds %1, medians in seconds\n"_s.arg(rounds);
    out << u"backup   gbak -b %1  program %2  ratio %3\n"_s.arg(median(gbakB), 0, 'f', 2).arg(median(ownB), 0, 'f', 2)
               .arg(median(ownB) / median(gbakB), 0, 'f', 3);
    out << u"restore  gbak -c %1  program %2  ratio %3\n"_s.arg(median(gbakC), 0, 'f', 2).arg(median(ownC), 0, 'f', 2)
               .arg(median(ownC) / median(gbakC), 0, 'f', 3);
    out << u"checked backup (backup, scratch restore, row counts) %1\n"_s.arg(median(checked), 0, 'f', 2);
    return 0;
}
