// Figures of the main window on a large company database, as the user meets
// them:
//   - from opening the company to the window shown with its register open;
//   - moving the selection in the debtor list (panel, notes and collections
//     follow);
//   - each keystroke typed into the debtor list's name filter, and erased;
//   - the process's peak resident memory.
//
// usage: bench_mainwindow COMPANY.FDB [--hareket N]
// Run with QT_QPA_PLATFORM=offscreen where no display is at hand. The login
// comes from SENET_DB_USER and SENET_DB_PASSWORD when set.

#include "BenchCommandLine.h"
#include "BenchProgramFolder.h"
#include "BenchFigures.h"
#include "app/MainWindowDebtorList.h"
#include "app/TFRMANAFORM.h"
#include "data/TFrm_DataModule.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

using namespace BenchFigures;

namespace {

QTextStream out(stdout);

// Lets the window handle what the last step posted: layouts, repaints and
// whatever the models queued.
void settle()
{
    QCoreApplication::processEvents();
}

std::unique_ptr<TFRMANAFORM> measureOpening(TFrm_DataModule &module, const QString &path)
{
    std::unique_ptr<TFRMANAFORM> window;
    double database = 0, construction = 0, showing = 0;
    const double total = millisecondsOf([&] {
        database = millisecondsOf([&] { module.openDatabase(path); });
        construction = millisecondsOf([&] { window = std::make_unique<TFRMANAFORM>(module); });
        showing = millisecondsOf([&] {
            window->show();
            while (!module.Tbl_Senet_Borclu.isOpen())
                settle();
            settle();
        });
    });
    out << QStringLiteral("opening the company to the main window shown with its register open: "
                          "%1 ms (database %2 ms, window built %3 ms, shown and register open %4 ms; "
                          "%5 debtors)\n")
               .arg(total, 0, 'f', 1).arg(database, 0, 'f', 1).arg(construction, 0, 'f', 1)
               .arg(showing, 0, 'f', 1).arg(module.Tbl_Senet_Borclu.recordCount());
    out.flush();
    return window;
}

void measureSelectionMoves(TFrm_DataModule &module, DataGrid &grid, int moves)
{
    QAbstractItemModel *rows = grid.sortModel();
    QRandomGenerator random(20261213);
    std::vector<double> times;
    qint64 notes = 0, collections = 0;
    for (int i = 0; i < moves; ++i) {
        const QModelIndex target = rows->index(int(random.bounded(rows->rowCount())), 0);
        times.push_back(millisecondsOf([&] {
            grid.selectionModel()->setCurrentIndex(
                target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            settle();
        }));
        notes += module.Tbl_Senet_Tutar.recordCount();
        collections += module.Tbl_Senet_Tahsilat.recordCount();
    }
    out << QStringLiteral("moving the debtor list's selection (%1 random rows, %2 notes and %3 "
                          "collections per debtor on average): median %4 ms, p95 %5 ms\n")
               .arg(moves).arg(double(notes) / moves, 0, 'f', 1)
               .arg(double(collections) / moves, 0, 'f', 1)
               .arg(median(times), 0, 'f', 2).arg(percentile(times, 0.95), 0, 'f', 2);
    out.flush();
}

// An entry without "%" must equal the whole name, so a prefix narrows the
// list only as a pattern; `suffix` is "" for the plain entry, "%" for that.
void measureFilterTyping(DataGrid &grid, const QString &name, const QString &suffix)
{
    const int column = grid.columnOf(QStringLiteral("BORCLU"));
    QAbstractItemModel *rows = grid.sortModel();
    std::vector<double> typing, erasing;
    QStringList steps;
    auto keystroke = [&](const QString &text, std::vector<double> &times) {
        times.push_back(millisecondsOf([&] {
            grid.setFilterText(column, text);
            settle();
        }));
        steps << QStringLiteral("\"%1\" %2 ms/%3 rows").arg(text).arg(times.back(), 0, 'f', 1)
                     .arg(rows->rowCount());
    };
    for (qsizetype length = 1; length <= name.size(); ++length)
        keystroke(name.left(length) + suffix, typing);
    for (qsizetype length = name.size() - 1; length > 0; --length)
        keystroke(name.left(length) + suffix, erasing);
    keystroke(QString(), erasing);
    out << QStringLiteral("typing \"%1\" into the name filter: median %2 ms per keystroke; "
                          "erasing it: median %3 ms per keystroke (%4)\n")
               .arg(name + suffix).arg(median(typing), 0, 'f', 1).arg(median(erasing), 0, 'f', 1)
               .arg(steps.join(QStringLiteral(", ")));
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const BenchProgramFolder programFolder;
    const std::optional<BenchCommandLine> line = BenchCommandLine::parse(
        app.arguments(), QStringLiteral("bench_mainwindow"), QStringLiteral("--hareket"), 200);
    if (!line)
        return 2;
    const int moves = line->count;
    const QString &user = line->user;
    const QString &password = line->password;

    try {
        TFrm_DataModule module(user, password);
        std::unique_ptr<TFRMANAFORM> window = measureOpening(module, line->companyFile);
        DataGrid &grid = *window->debtorList()->grid();
        measureSelectionMoves(module, grid, moves);
        measureFilterTyping(grid, QStringLiteral("AHMET"), QString());
        measureFilterTyping(grid, QStringLiteral("AHMET"), QStringLiteral("%"));
        const double peakMegabytes = processStatusBytes("VmHWM") / (1024.0 * 1024.0);
        out << QStringLiteral("peak resident memory: %1 MB\n").arg(peakMegabytes, 0, 'f', 1);
        out.flush();
        window->hide();
    } catch (const std::exception &e) {
        QTextStream(stderr) << "bench_mainwindow: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
