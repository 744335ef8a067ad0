// Figures of the instalment window on a large company database:
//   - "Senet Oluştur" for a plan of 600 notes, the preview shown and painted
//     (target under 50 ms);
//   - "Kaydet" of that plan: 600 notes posted into the register's
//     transaction, each with its tracking number committed at once (target
//     under 3 s).
// Each round's notes are rolled back afterwards, and the tracking counter is
// put back to where it was, so the database is left as it was found (but for
// the trail of the counter's changes, which were committed).
//
// With --izsiz the trail's triggers are switched off for the run and on again
// at its end, to show what the trail of changes costs the save; a program
// opening the file switches them on again in any case.
//
// usage: bench_instalments COMPANY.FDB [--tekrar N] [--izsiz]
// Run with QT_QPA_PLATFORM=offscreen where no display is at hand. The login
// comes from SENET_DB_USER and SENET_DB_PASSWORD when set.

#include "BenchFigures.h"
#include "data/AuditTrailSchema.h"
#include "data/TFrm_DataModule.h"
#include "fb/Decimal.h"
#include "register/InstalmentInputRows.h"
#include "register/InstalmentPlan.h"
#include "register/InstalmentPreviewModel.h"
#include "register/TFrm_Taksit_Giris.h"
#include "ui/MessageService.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

#include <vector>

using namespace BenchFigures;

namespace {

QTextStream out(stdout);

void settle()
{
    QCoreApplication::processEvents();
}

// A message box would wait for a hand that is not there: say it and go on.
void reportMessagesInstead()
{
    MessageService::setResponder([](const MessageRequest &request) {
        QTextStream(stderr) << "message \"" << request.caption << "\": " << request.text << '\n';
        return QMessageBox::Ok;
    });
}

void enterPlan(VerticalGrid &inputs)
{
    namespace Inputs = InstalmentInputRows;
    inputs.setValue(Inputs::islemTutari, QVariant::fromValue(fb::Decimal{123456789, -2}));
    inputs.setValue(Inputs::senetAdedi, InstalmentPlan::maxNoteCount);
    inputs.setValue(Inputs::vadeBaslangicTarihi, QDate(2025, 1, 31));
    inputs.setValue(Inputs::herAyin, QStringLiteral("31"));
}

QString counterOf(TFrm_DataModule &module)
{
    module.Tbl_Tanimlar.close();
    module.Tbl_Tanimlar.open();
    return module.Tbl_Tanimlar.text(QStringLiteral("TAKIP_NO"));
}

void restoreCounter(TFrm_DataModule &module, const QString &counter)
{
    module.Tbl_Tanimlar.close();
    module.Tbl_Tanimlar.open();
    module.Tbl_Tanimlar.edit();
    module.Tbl_Tanimlar.setValue(QStringLiteral("TAKIP_NO"), counter.isNull() ? QVariant() : QVariant(counter));
    module.Tbl_Tanimlar.post();
    module.Tbl_Tanimlar.transaction().commitRetaining();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: bench_instalments COMPANY.FDB [--tekrar N] [--izsiz]\n";
        return 2;
    }
    const int at = args.indexOf(QStringLiteral("--tekrar"));
    const int rounds = at > 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : 5;
    const bool withoutTrail = args.contains(QStringLiteral("--izsiz"));
    const QString user = qEnvironmentVariable("SENET_DB_USER", QStringLiteral("SYSDBA"));
    const QString password = qEnvironmentVariable("SENET_DB_PASSWORD");
    reportMessagesInstead();

    try {
        TFrm_DataModule module(user, password);
        module.openDatabase(args.at(1));
        // After the opening, which would switch them on again.
        const auto switchTrail = [&](bool on) {
            if (withoutTrail)
                AuditTrailSchema::setTriggersActive(module.Database, AuditTrailSchema::companyTables(), on);
        };
        switchTrail(false);
        const auto trailBackOn = qScopeGuard([&] {
            if (!withoutTrail)
                return;
            try {
                // Released by every statement of the run first.
                module.Database.close();
                module.Database.open();
                switchTrail(true);
            } catch (const std::exception &e) {
                QTextStream(stderr) << "bench_instalments: the trail stays off until the file is next opened: "
                                    << e.what() << '\n';
            }
        });
        module.openMainWindowDatasets();
        module.Tbl_Senet_Borclu.first();
        const qint64 debtor = module.Tbl_Senet_Borclu.integer(QStringLiteral("ID"));
        const int notesBefore = module.Tbl_Senet_Tutar.recordCount();
        const QString counter = counterOf(module);

        std::vector<double> generating, saving;
        for (int round = 0; round < rounds; ++round) {
            TFrm_Taksit_Giris window(module);
            window.show();
            settle();
            enterPlan(*window.inputs());
            bool generated = false, saved = false;
            generating.push_back(millisecondsOf([&] {
                generated = window.senetOlustur();
                settle();
            }));
            saving.push_back(millisecondsOf([&] { saved = window.kaydet(); }));
            const int stored = module.Tbl_Senet_Tutar.recordCount() - notesBefore;
            module.Transaction.rollbackRetaining();
            module.Tbl_Senet_Tutar.fullRefresh();
            if (!generated || !saved || stored != InstalmentPlan::maxNoteCount) {
                QTextStream(stderr) << "bench_instalments: round " << round << " stored " << stored
                                    << " notes instead of " << InstalmentPlan::maxNoteCount << '\n';
                restoreCounter(module, counter);
                return 1;
            }
        }
        restoreCounter(module, counter);
        out << QStringLiteral("plan of %1 notes for debtor %2 (%3 notes before), %4 rounds, %5\n")
                   .arg(InstalmentPlan::maxNoteCount).arg(debtor).arg(notesBefore).arg(rounds)
                   .arg(withoutTrail ? QStringLiteral("without the trail of changes")
                                     : QStringLiteral("with the trail of changes"));
        out << QStringLiteral("Senet Oluştur (preview filled and painted): median %1 ms, max %2 ms (target < 50 ms)\n")
                   .arg(median(generating), 0, 'f', 2).arg(percentile(generating, 1.0), 0, 'f', 2);
        QStringList each;
        for (double ms : saving)
            each << QString::number(ms, 'f', 0);
        out << QStringLiteral("Kaydet (notes posted, numbers committed one by one): median %1 ms, max %2 ms "
                              "(target < 3000 ms; rounds: %3 ms)\n")
                   .arg(median(saving), 0, 'f', 1).arg(percentile(saving, 1.0), 0, 'f', 1)
                   .arg(each.join(QStringLiteral(", ")));
        out.flush();
    } catch (const std::exception &e) {
        QTextStream(stderr) << "bench_instalments: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
