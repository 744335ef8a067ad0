// Figures of the data layer on a large company database:
//   - opening each list dataset against a bare client-library cursor that
//     fetches the same statement into nothing, alternated in one run;
//   - moving to another debtor (its notes and collections run again);
//   - memory held per loaded debtor-note join row;
//   - a filter predicate over every loaded join row.
//
// usage: bench_datasets COMPANY.FDB [--tekrar N]
// The database is opened through the embedded engine (a local path) or a
// server ("host/port:/path"); the login comes from SENET_DB_USER and
// SENET_DB_PASSWORD when set.

#include "BareCursor.h"
#include "BenchFigures.h"
#include "data/TFrm_DataModule.h"
#include "text/TurkishCase.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace BenchFigures;

namespace {

QTextStream out(stdout);

void compareOpening(const QString &name, fb::Dataset &dataset, BareCursor &bare, int repeats)
{
    const QString sql = dataset.selectSql();
    std::vector<double> bareTimes, datasetTimes, ratios;
    qint64 rows = 0;
    bare.fetchAll(sql); // warm both paths and the page cache
    dataset.open();
    dataset.close();
    for (int i = 0; i < repeats; ++i) {
        const double b = millisecondsOf([&] { rows = bare.fetchAll(sql); });
        const double d = millisecondsOf([&] { dataset.open(); });
        dataset.close();
        bareTimes.push_back(b);
        datasetTimes.push_back(d);
        ratios.push_back(d / b);
    }
    out << QStringLiteral("%1: %2 rows, bare cursor median %3 ms, dataset open median %4 ms, "
                          "ratio median %5 (min %6, max %7)\n")
               .arg(name).arg(rows)
               .arg(median(bareTimes), 0, 'f', 1).arg(median(datasetTimes), 0, 'f', 1)
               .arg(median(ratios), 0, 'f', 3)
               .arg(*std::min_element(ratios.begin(), ratios.end()), 0, 'f', 3)
               .arg(*std::max_element(ratios.begin(), ratios.end()), 0, 'f', 3);
    out.flush();
}

void measureDebtorMoves(TFrm_DataModule &module, int moves)
{
    module.openMainWindowDatasets();
    fb::Dataset &debtors = module.Tbl_Senet_Borclu;
    QRandomGenerator random(20261213);
    std::vector<double> times;
    qint64 notes = 0, collections = 0;
    for (int i = 0; i < moves; ++i) {
        const int row = int(random.bounded(debtors.recordCount()));
        times.push_back(millisecondsOf([&] { debtors.moveTo(row); }));
        notes += module.Tbl_Senet_Tutar.recordCount();
        collections += module.Tbl_Senet_Tahsilat.recordCount();
    }
    out << QStringLiteral("moving to another debtor (%1 moves over %2 debtors, %3 notes and %4 "
                          "collections per debtor on average): median %5 ms, p95 %6 ms\n")
               .arg(moves).arg(debtors.recordCount())
               .arg(double(notes) / moves, 0, 'f', 1).arg(double(collections) / moves, 0, 'f', 1)
               .arg(median(times), 0, 'f', 3).arg(percentile(times, 0.95), 0, 'f', 3);
    out.flush();
    module.Tbl_Senet_Tahsilat.close();
    module.Tbl_Senet_Tutar.close();
    module.Tbl_Senet_Borclu.close();
}

void measureJoinMemoryAndFilter(fb::Dataset &join, int repeats)
{
    const qint64 before = processStatusBytes("VmRSS");
    join.open();
    const qint64 after = processStatusBytes("VmRSS");
    const int rows = join.recordCount();
    out << QStringLiteral("join rows loaded: %1; row buffer %2 bytes per row; process memory "
                          "grew %3 bytes per row\n")
               .arg(rows)
               .arg(double(join.bufferBytes()) / rows, 0, 'f', 1)
               .arg(double(after - before) / rows, 0, 'f', 1);

    // What a person types into the filter row: part of a name, ignoring case
    // the Turkish way, together with an amount condition.
    const int name = join.fieldIndex(QStringLiteral("BORCLU"));
    const int amount = join.fieldIndex(QStringLiteral("TUTAR"));
    const QString wanted = QStringLiteral("çelik");
    const QString folded = TurkishCase::fold(wanted);
    std::vector<double> times;
    int visible = 0;
    for (int i = 0; i < repeats; ++i) {
        times.push_back(millisecondsOf([&] {
            join.setFilter([=](const fb::RowView &row) {
                return TurkishCase::contains(row.rawText(name), folded)
                       && row.number(amount) >= 1000;
            });
        }));
        visible = join.recordCount();
        join.clearFilter();
    }
    out << QStringLiteral("filter over %1 join rows (name contains \"%2\" and amount >= 1000, "
                          "%3 rows pass): median %4 ms, max %5 ms\n")
               .arg(rows).arg(wanted).arg(visible)
               .arg(median(times), 0, 'f', 1)
               .arg(*std::max_element(times.begin(), times.end()), 0, 'f', 1);
    out.flush();
    join.close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: bench_datasets COMPANY.FDB [--tekrar N]\n";
        return 2;
    }
    const QString path = args.at(1);
    const int at = args.indexOf(QStringLiteral("--tekrar"));
    const int repeats = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 5;
    const QString user = qEnvironmentVariable("SENET_DB_USER", QStringLiteral("SYSDBA"));
    const QString password = qEnvironmentVariable("SENET_DB_PASSWORD");

    try {
        TFrm_DataModule module(user, password);
        module.openDatabase(path);
        BareCursor bare(path, user, password);

        compareOpening(QStringLiteral("Tbl_Senet_Borclu"), module.Tbl_Senet_Borclu, bare, repeats);
        compareOpening(QStringLiteral("Tbl_Tum_Senetler"), module.Tbl_Tum_Senetler, bare, repeats);
        compareOpening(QStringLiteral("Tbl_Bakiye_Listesi"), module.Tbl_Bakiye_Listesi, bare, repeats);
        measureDebtorMoves(module, 1000);
        measureJoinMemoryAndFilter(module.Tbl_Tum_Senetler, repeats);
    } catch (const std::exception &e) {
        QTextStream(stderr) << "bench_datasets: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
