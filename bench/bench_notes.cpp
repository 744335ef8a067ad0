// Adding a single note and saving it, end to end from the button, on a large
// company database: "Tekli Senet Ekle" of the main window draws the number
// and stores the note, the entry window opens, and its "Kaydet" writes the
// number back, commits the counter and stores the note again, until the
// window has closed and the main window has caught up.
//
// usage: bench_notes COMPANY.FDB [--tekrar N]
// Run with QT_QPA_PLATFORM=offscreen where no display is at hand. The login
// comes from SENET_DB_USER and SENET_DB_PASSWORD when set. The notes added
// are dropped with Vazgeç and the tracking-number counter is put back to
// what it was, so the database is left as it was found.

#include "BenchCommandLine.h"
#include "BenchProgramFolder.h"
#include "BenchFigures.h"
#include "app/CommandMap.h"
#include "app/TFRMANAFORM.h"
#include "data/TFrm_DataModule.h"
#include "register/RegisterEditCycle.h"
#include "register/TFrm_Senet_Ekle.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <vector>

using namespace BenchFigures;

namespace {

QTextStream out(stdout);

void settle()
{
    QCoreApplication::processEvents();
}

// Presses the entry window's Kaydet as soon as the command has opened it.
void pressKaydetWhenOpen()
{
    QTimer::singleShot(0, [] {
        if (auto *window = qobject_cast<TFrm_Senet_Ekle *>(QApplication::activeModalWidget()))
            window->kaydetButton()->click();
    });
}

std::vector<double> measureAdding(TFRMANAFORM &window, TFrm_DataModule &module, int repeats)
{
    QAction *add = window.commands()->action(QStringLiteral("Tekli Senet Ekle"));
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const int before = module.Tbl_Senet_Tutar.recordCount();
        times.push_back(millisecondsOf([&] {
            pressKaydetWhenOpen();
            add->trigger();
            settle();
        }));
        if (module.Tbl_Senet_Tutar.recordCount() != before + 1)
            throw std::runtime_error("the note was not added");
    }
    return times;
}

void restoreCounter(TFrm_DataModule &module, const QVariant &counter)
{
    module.Tbl_Tanimlar.close();
    module.Tbl_Tanimlar.open();
    module.Tbl_Tanimlar.edit();
    module.Tbl_Tanimlar.setValue(QStringLiteral("TAKIP_NO"), counter);
    module.Tbl_Tanimlar.post();
    module.Tr_Tanim.commitRetaining();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const BenchProgramFolder programFolder;
    const std::optional<BenchCommandLine> line = BenchCommandLine::parse(
        app.arguments(), QStringLiteral("bench_notes"), QStringLiteral("--tekrar"), 50);
    if (!line)
        return 2;
    const int repeats = line->count;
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
        // A debtor from the middle of the list, as a user would pick one.
        module.Tbl_Senet_Borclu.moveTo(module.Tbl_Senet_Borclu.recordCount() / 2);
        settle();
        const QVariant counter = module.Tbl_Tanimlar.value(QStringLiteral("TAKIP_NO"));

        const std::vector<double> times = measureAdding(window, module, repeats);
        out << QStringLiteral("adding a single note and saving it end to end from the button: "
                              "median %1 ms, p95 %2 ms (%3 notes, %4 debtors)\n")
                   .arg(median(times), 0, 'f', 1).arg(percentile(times, 0.95), 0, 'f', 1)
                   .arg(repeats).arg(module.Tbl_Senet_Borclu.recordCount());
        out.flush();

        window.editCycle()->vazgec();
        restoreCounter(module, counter);
        window.hide();
    } catch (const std::exception &e) {
        QTextStream(stderr) << "bench_notes: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
