// Figures of the main window's company-wide note lists on a large company:
//   - the due tab from the tab click to today's unpaid notes shown;
//   - the all-notes tab from the tab click to its first screen of rows, to
//     every note shown, and the longest stall of the event loop while the
//     rest arrive, beside a bare client cursor fetching the same rows;
//   - a keystroke in the "Borçlu Adı" filter cell of the all-notes list,
//     from the key to the list shown again;
//   - the process's peak resident memory with both tabs loaded;
//   - "Filtre Yok" on the due tab (every note), the same way as the
//     all-notes tab, and the peak memory with both lists holding every note.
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
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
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

struct Loading
{
    std::vector<double> firstScreen; // the action until the event loop first turns again
    std::vector<double> whole;       // the action until the last row arrived
    std::vector<double> longestStall; // the longest gap between two turns of the event loop
};

QString figures(const Loading &loading)
{
    return QStringLiteral("first screen %1; whole list %2; longest event-loop stall %3")
        .arg(figures(loading.firstScreen), figures(loading.whole), figures(loading.longestStall));
}

// Runs `action`, then turns the event loop until `dataset` holds every row,
// timing the turns with a timer that fires as often as the loop lets it.
void measureLoading(Loading &loading, fb::Dataset &dataset, const std::function<void()> &action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    settle();
    loading.firstScreen.push_back(clock.nsecsElapsed() / 1e6);
    double longest = 0;
    qint64 lastTurn = clock.nsecsElapsed();
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, (now - lastTurn) / 1e6);
        lastTurn = now;
    });
    turns.start();
    while (dataset.isFetching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    turns.stop();
    loading.whole.push_back(clock.nsecsElapsed() / 1e6);
    loading.longestStall.push_back(longest);
}

// The tab is left for the debtor list first, so each round is a fresh visit.
Loading visits(TFRMANAFORM &window, fb::Dataset &dataset, int tab, int rounds, int &rows)
{
    Loading loading;
    for (int round = 0; round < rounds; ++round) {
        window.showLowerTab(0);
        settle();
        measureLoading(loading, dataset, [&] { window.showLowerTab(tab); });
        rows = qobject_cast<NoteListTab *>(window.lowerTabs()->widget(tab))->grid()->sortModel()->rowCount();
    }
    return loading;
}

QAction *filterEntry(DueNotesTab &tab, const QString &caption)
{
    for (QAction *action : tab.filterMenu()->actions()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

// Types `text` one key at a time into the widget with the focus, then takes
// it back with as many backspaces, timing each key until the list is shown.
std::vector<double> keystrokes(const QString &text)
{
    std::vector<double> times;
    const auto press = [&times](int key, const QString &typed) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            throw std::runtime_error("no widget has the keyboard");
        times.push_back(millisecondsOf([&] {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, typed);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, typed);
            QApplication::sendEvent(focus, &down);
            QApplication::sendEvent(focus, &up);
            settle();
        }));
    };
    for (const QChar c : text)
        press(Qt::Key_A + (c.toUpper().unicode() - u'A'), QString(c));
    for (qsizetype i = 0; i < text.size(); ++i)
        press(Qt::Key_Backspace, {});
    return times;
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
        module.Tbl_Senet_Borclu.fetchAll();
        settle();

        int rows = 0;
        const Loading due = visits(window, module.Tbl_Vadesi_Gelen, 1, rounds, rows);
        out << QStringLiteral("due tab, click to today's unpaid notes shown (%1 rows): %2\n")
                   .arg(rows).arg(figures(due));
        out.flush();

        // The bare cursor runs just before each visit, so both meet the same
        // caches and memory.
        BareCursor cursor(line->companyFile, user, password);
        const QString everyNoteSql = module.Tbl_Tum_Senetler.selectSql();
        std::vector<double> bare;
        const auto bareRound = [&] { bare.push_back(millisecondsOf([&] { cursor.fetchAll(everyNoteSql); })); };
        Loading all;
        for (int round = 0; round < rounds; ++round) {
            bareRound();
            window.showLowerTab(0);
            settle();
            measureLoading(all, module.Tbl_Tum_Senetler, [&] { window.showLowerTab(2); });
            rows = window.allNotes()->grid()->sortModel()->rowCount();
        }
        out << QStringLiteral("all-notes tab, click to every note shown (%1 rows): %2\n")
                   .arg(rows).arg(figures(all));
        out << QStringLiteral("bare client cursor over the same statement, run before each visit: %1 "
                              "(whole list / bare cursor, medians: %2)\n")
                   .arg(figures(bare)).arg(median(all.whole) / median(bare), 0, 'f', 2);
        out.flush();

        DataGrid *allNotes = qobject_cast<NoteListTab *>(window.lowerTabs()->widget(2))->grid();
        window.activateWindow();
        allNotes->focusFilter(allNotes->columnOf(QStringLiteral("BORCLU")));
        settle();
        std::vector<double> keys;
        for (int round = 0; round < rounds; ++round) {
            const std::vector<double> typed = keystrokes(QStringLiteral("ali"));
            keys.insert(keys.end(), typed.begin(), typed.end());
        }
        out << QStringLiteral("all-notes tab, a key typed or erased in the name filter (%1 rows): %2\n")
                   .arg(rows).arg(figures(keys));
        out.flush();

        const auto peakMegabytes = [] { return processStatusBytes("VmHWM") / (1024.0 * 1024.0); };
        out << QStringLiteral("peak resident memory, both tabs loaded: %1 MB\n").arg(peakMegabytes(), 0, 'f', 1);
        out.flush();

        Loading everyNote;
        bare.clear();
        for (int round = 0; round < rounds; ++round) {
            window.showLowerTab(1);
            settle();
            bareRound();
            measureLoading(everyNote, module.Tbl_Vadesi_Gelen, [&] {
                filterEntry(*window.dueNotes(), QStringLiteral("Filtre Yok"))->trigger();
            });
            rows = window.dueNotes()->grid()->sortModel()->rowCount();
        }
        out << QStringLiteral("due tab, \"Filtre Yok\" to every note shown (%1 rows): %2\n")
                   .arg(rows).arg(figures(everyNote));
        out << QStringLiteral("bare client cursor, run before each: %1 (whole list / bare cursor, medians: %2)\n")
                   .arg(figures(bare)).arg(median(everyNote.whole) / median(bare), 0, 'f', 2);
        out << QStringLiteral("peak resident memory, both lists holding every note: %1 MB\n")
                   .arg(peakMegabytes(), 0, 'f', 1);
        out.flush();
        window.hide();
    } catch (const std::exception &e) {
        QTextStream(stderr) << "bench_notelists: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
