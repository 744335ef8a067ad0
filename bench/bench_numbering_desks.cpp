// Several desks adding notes to one company through a Firebird server as
// fast as they can, each on a connection and thread of its own, through the
// code the instalment window saves a note with: the tracking number drawn
// from the counter under its lock and committed at once, the note posted
// into the register's transaction, the register saved (Kaydet, F2) after
// each note. Prints the notes stored, the numbers stored twice (counted by
// SQL afterwards), the lock conflicts met on the counter and those shown to
// the user, the proposals another desk took first, and the save times.
//
// usage: bench_numbering_desks [--sure SANIYE] [--masa N] [--sunucu HOST/PORT] [--port PORT]
// Without --sunucu a private server is started on 127.0.0.1 (--port, 30593
// by default) with tests/server/firebird-server.sh and stopped at the end;
// with it, the login comes from SENET_DB_USER and SENET_DB_PASSWORD. The
// company is made afresh in a temporary folder the server can read.

#include "BenchFigures.h"
#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "register/InstalmentNoteWriter.h"
#include "settings/DatabasePaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace BenchFigures;

namespace {

QTextStream out(stdout);

QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    const qsizetype at = args.indexOf(name);
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

// The private server of a run, stopped when the run ends.
class PrivateServer
{
public:
    PrivateServer(const QString &dir, int port, const QString &user, const QString &password)
        : m_dir(dir)
    {
        m_started = QProcess::execute(QString::fromUtf8(SENET_SERVER_SCRIPT),
                                      {u"start"_s, dir, QString::number(port), user, password})
                    == 0;
    }
    ~PrivateServer()
    {
        if (m_started)
            QProcess::execute(QString::fromUtf8(SENET_SERVER_SCRIPT), {u"stop"_s, m_dir});
    }
    bool started() const { return m_started; }

private:
    QString m_dir;
    bool m_started = false;
};

struct DeskFigures
{
    std::vector<double> saveMs;
    int conflictsMet = 0;
    int conflictsShown = 0;
    int proposalsTaken = 0;
    QString firstShown; // the text the first of them would show
    QString failure;
};

// One desk: its own program instance on its own debtor, saving one-note
// plans until the deadline.
void runDesk(const QString &companyFile, const QString &user, const QString &password, qint64 debtorId,
             QDeadlineTimer deadline, DeskFigures &figures)
{
    try {
        TFrm_DataModule desk(user, password);
        desk.openDatabase(companyFile);
        desk.openMainWindowDatasets();
        if (!desk.Tbl_Senet_Borclu.locate(u"ID"_s, debtorId))
            throw fb::Error(u"debtor %1 not found"_s.arg(debtorId));
        const QDate today = QDate::currentDate();
        for (int note = 1; !deadline.hasExpired(); ++note) {
            // The window's Kaydet, for a plan of one note: the rest of a
            // plan's work (reading the debtor's notes again) is left out.
            InstalmentNoteWriter writer(desk, {today, u"TL"_s});
            try {
                figures.saveMs.push_back(millisecondsOf([&] {
                    writer.postNote(1, today.addDays(note % 700), 10000 + note);
                    desk.Transaction.commitRetaining();
                }));
            } catch (const fb::Error &error) {
                // The window would show it and stay open.
                if (figures.conflictsShown++ == 0)
                    figures.firstShown = error.message();
                continue;
            }
            if (!writer.notice().isEmpty())
                ++figures.proposalsTaken;
        }
        figures.conflictsMet = desk.fisNoCounters().lockConflictsMet();
    } catch (const fb::Error &error) {
        figures.failure = error.message();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    const int seconds = option(args, u"--sure"_s, u"60"_s).toInt();
    const int desks = option(args, u"--masa"_s, u"4"_s).toInt();
    QString server = option(args, u"--sunucu"_s, QString());

    QTemporaryDir work;
    work.setAutoRemove(true);
    QString user = qEnvironmentVariable("SENET_DB_USER", u"SYSDBA"_s);
    QString password = qEnvironmentVariable("SENET_DB_PASSWORD");
    std::unique_ptr<PrivateServer> privateServer;
    if (server.isEmpty()) {
        const int port = option(args, u"--port"_s, u"30593"_s).toInt();
        user = u"BENCH"_s;
        password = u"bench-masa"_s;
        privateServer = std::make_unique<PrivateServer>(work.filePath(u"server"_s), port, user, password);
        if (!privateServer->started()) {
            QTextStream(stderr) << "the private Firebird server did not start\n";
            return 1;
        }
        server = u"127.0.0.1/%1"_s.arg(port);
    }

    const QString folder = work.filePath(u"kurulum"_s);
    const InstallationResult installation =
        Installation(user, password).create(folder, {u"MASALAR"_s, u"BENCH"_s, u"bench"_s});
    const QString companyFile = DatabasePaths::companyDatabase(server + u':' + folder, installation.dataYol);

    std::vector<qint64> debtors;
    {
        TFrm_DataModule setup(user, password);
        setup.openDatabase(companyFile);
        setup.Tbl_Senet_Borclu.open();
        for (int desk = 0; desk < desks; ++desk) {
            setup.Tbl_Senet_Borclu.append();
            setup.Tbl_Senet_Borclu.setValue(u"BORCLU"_s, u"MASA %1 BORÇLUSU"_s.arg(desk + 1));
            setup.Tbl_Senet_Borclu.post();
            debtors.push_back(setup.Tbl_Senet_Borclu.integer(u"ID"_s));
        }
        setup.Transaction.commit();
    }

    std::vector<DeskFigures> figures(desks);
    std::vector<std::unique_ptr<QThread>> threads;
    const QDeadlineTimer deadline{std::chrono::seconds{seconds}};
    for (int desk = 0; desk < desks; ++desk) {
        threads.emplace_back(QThread::create(runDesk, companyFile, user, password, debtors[desk], deadline,
                                             std::ref(figures[desk])));
        threads.back()->start();
    }
    for (const auto &thread : threads)
        thread->wait();

    std::vector<double> saves;
    int met = 0, shown = 0, taken = 0;
    for (const DeskFigures &desk : figures) {
        if (!desk.failure.isEmpty()) {
            QTextStream(stderr) << "a desk failed: " << desk.failure << '\n';
            return 1;
        }
        saves.insert(saves.end(), desk.saveMs.begin(), desk.saveMs.end());
        met += desk.conflictsMet;
        shown += desk.conflictsShown;
        taken += desk.proposalsTaken;
        if (!desk.firstShown.isEmpty())
            QTextStream(stderr) << "shown to the user: " << desk.firstShown << '\n';
    }

    TFrm_DataModule reader(user, password);
    reader.openDatabase(companyFile);
    const qint64 stored = fb::Query::scalar(reader.Tr_Liste, u"SELECT COUNT(*) FROM SENET_TUTAR"_s).toLongLong();
    const qint64 twice = fb::Query::scalar(reader.Tr_Liste,
                                           u"SELECT COUNT(*) FROM (SELECT TAKIP_NO FROM SENET_TUTAR "
                                           "WHERE NULLIF(TAKIP_NO, '') IS NOT NULL "
                                           "GROUP BY TAKIP_NO HAVING COUNT(*) > 1)"_s)
                             .toLongLong();
    const QString counter = fb::Query::scalar(reader.Tr_Liste, u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString();

    out << "desks: " << desks << ", duration: " << seconds << " s, server: " << server << '\n';
    out << "notes stored: " << stored << " (" << Qt::fixed << qSetRealNumberPrecision(1)
        << double(stored) / seconds << " per second), counter now " << counter << '\n';
    out << "numbers stored twice (SQL): " << twice << '\n';
    out << "lock conflicts on the counter: " << met << " met and waited out, " << shown
        << " shown to the user\n";
    out << "proposals another desk took first (told): " << taken << '\n';
    if (!saves.empty()) {
        out << "save time (number drawn, note posted, F2): median " << qSetRealNumberPrecision(2)
            << median(saves) << " ms, p95 " << percentile(saves, 0.95) << " ms, max "
            << *std::max_element(saves.begin(), saves.end()) << " ms\n";
    }
    out.flush();
    return twice == 0 && shown == 0 ? 0 : 1;
}
