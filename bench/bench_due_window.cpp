// The figure of the "Vadesi Gelen Senetler" window on a large company: from
// the window's creation to its list of unpaid notes due up to today shown,
// each round a fresh window as the "Uyarılar" command makes one; then the
// window's list read on its own, for the share of the database.
//
// usage: bench_due_window COMPANY.FDB [--tekrar N]
// Run with QT_QPA_PLATFORM=offscreen where no display is at hand. The login
// comes from SENET_DB_USER and SENET_DB_PASSWORD when set. The window only
// reads; closing it stores its start-up switch in the run's own settings
// folder.

#include "BenchCommandLine.h"
#include "BenchFigures.h"
#include "BenchProgramFolder.h"
#include "data/TFrm_DataModule.h"
#include "lists/DueNoteList.h"
#include "lists/TFrm_Vadesi_Gelen.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

#include <memory>
#include <vector>

using namespace BenchFigures;

namespace {

QString figures(const std::vector<double> &times)
{
    return QStringLiteral("median %1 ms, p95 %2 ms").arg(median(times), 0, 'f', 1).arg(percentile(times, 0.95), 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const BenchProgramFolder programFolder;
    const std::optional<BenchCommandLine> line = BenchCommandLine::parse(
        app.arguments(), QStringLiteral("bench_due_window"), QStringLiteral("--tekrar"), 5);
    if (!line)
        return 2;

    QTextStream out(stdout);
    try {
        TFrm_DataModule module(line->user, line->password);
        module.openDatabase(line->companyFile);

        std::vector<double> times;
        qint64 rows = 0;
        for (int round = 0; round < line->count; ++round) {
            std::unique_ptr<TFrm_Vadesi_Gelen> window;
            times.push_back(millisecondsOf([&] {
                window = std::make_unique<TFrm_Vadesi_Gelen>(module);
                window->show();
                // Exposed means painted: the first rows and the footer are on screen.
                if (!QTest::qWaitForWindowExposed(window.get()))
                    throw std::runtime_error("the window was never shown");
                QCoreApplication::processEvents();
            }));
            rows = window->grid()->sortModel()->rowCount();
            QTest::mouseClick(window->button(QStringLiteral("&Kapat")), Qt::LeftButton);
        }
        out << QStringLiteral("due-notes window, creation to its rows shown (%1 rows): %2\n")
                   .arg(rows)
                   .arg(figures(times));
        out.flush();

        // The share of the database: the window's list read on its own.
        std::vector<double> reads;
        for (int round = 0; round < line->count; ++round) {
            reads.push_back(millisecondsOf([&] { openDueNoteList(module.Tbl_Senet_Vade_Liste, QDate::currentDate()); }));
            module.Tbl_Senet_Vade_Liste.close();
        }
        out << QStringLiteral("its list read alone, no window: %1\n").arg(figures(reads));
    } catch (const std::exception &e) {
        QTextStream(stderr) << "bench_due_window: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
