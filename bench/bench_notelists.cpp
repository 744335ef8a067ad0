// Figures of the main window's company-wide note lists on a large company:
//   - the due tab from the tab click to today's unpaid notes shown;
//   - the all-notes tab from the tab click to every note shown, beside a
//     bare client cursor fetching the same rows;
//   - "Filtre Yok" on the due tab (every note);
//   - the process's peak resident memory with both tabs loaded.
//
// usage: bench_notelists COMPANY.FDB [--tekrar N]
// Run with QT_QPA_PLATFORM=offscreen where no display is at hand. The login
// comes from SENET_DB_USER and SENET_DB_PASSWORD when set.

#include "BareCursor.h"
#include "BenchFigures.h"
#include "BenchCommandLine.h"
#include "BenchProgramFolder.h"
#include "app/TFRMANAFORM.h"
#include "data/TFrm_DataModule.h"
#include "lists/AllNotesTab.h"
#include "lists/DueNotesTab.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTextStream>

#include <memory>
#include <vector>

using namespace BenchFigures;

namespace {

QTextStream out(stdout);

void settle()
{
    QCoreApplication::processEvents();
}

QString figures(const std::vector<double> &times)
{
    return QStringLiteral("median %1 ms, p95 %2 ms").arg(median(times), 0, 'f', 1)
        .arg(percentile(times, 0.95), 0, 'f', 1);
}

// The tab is left for the debtor list first, so each round is a fresh visit.
std::vector<double> visits(TFRMANAFORM &window, int tab, int rounds, int &rows)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        window.showLowerTab(0);
        settle();
        times.push_back(millisecondsOf([&] {
            window.showLowerTab(tab);
            settle();
        }));
        rows = qobject_cast<NoteListTab *>(window.lowerTabs()->widget(tab))->grid()->sortModel()->rowCount();
    }
    return times;
}

QAction *filterEntry(DueNotesTab &tab, const QString &caption)
{
    for (QAction *action : tab.filterMenu()->actions()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const BenchProgramFolder programFolder;
    const std::optional<BenchCommandLine> line = BenchCommandLine::parse(
        app.arguments(), QStringLiteral("bench_notelists"), QStringLiteral("--tekrar"), 5);
    if (!line)
        return 2;
    const int rounds = line->count;
    const QString &user = line->user;
    const QString &password = line->password;

    try {
        TFrm_DataModule module(user, password);
        module.openDatabase(line->companyFile);
        TFRMANAFORM window(module);
        window.show();
        while (!module.Tbl_Senet_Borclu.isOpen())
            settle();
        settle();

        int rows = 0;
        const std::vector<double> due = visits(window, 1, rounds, rows);
        out << QStringLiteral("due tab, click to today's unpaid notes shown (%1 rows): %2\n")
                   .arg(rows).arg(figures(due));
        out.flush();

        std::vector<double> everyNote;
        for (int round = 0; round < rounds; ++round) {
            window.showLowerTab(1);
            settle();
            everyNote.push_back(millisecondsOf([&] {
                filterEntry(*window.dueNotes(), QStringLiteral("Filtre Yok"))->trigger();
                settle();
            }));
            rows = window.dueNotes()->grid()->sortModel()->rowCount();
        }
        out << QStringLiteral("due tab, \"Filtre Yok\" to every note shown (%1 rows): %2\n")
                   .arg(rows).arg(figures(everyNote));
        out.flush();

        const std::vector<double> all = visits(window, 2, rounds, rows);
        out << QStringLiteral("all-notes tab, click to every note shown (%1 rows): %2\n")
                   .arg(rows).arg(figures(all));
        out.flush();

        BareCursor cursor(line->companyFile, user, password);
        std::vector<double> bare;
        for (int round = 0; round < rounds; ++round)
            bare.push_back(millisecondsOf([&] { cursor.fetchAll(module.Tbl_Tum_Senetler.selectSql()); }));
        out << QStringLiteral("bare client cursor over the same join: %1\n").arg(figures(bare));

        const double peakMegabytes = processStatusBytes("VmHWM") / (1024.0 * 1024.0);
        out << QStringLiteral("peak resident memory, both tabs loaded: %1 MB\n").arg(peakMegabytes, 0, 'f', 1);
        out.flush();
        window.hide();
    } catch (const std::exception &e) {
        QTextStream(stderr) << "bench_notelists: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
