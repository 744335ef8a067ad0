// Adding a company as "Firma Ekle" and "Kaydet" do: the new company's
// database made from the template under a free name, its registry row
// inserted, the registry committed.
//
//   bench_add_company [--tekrar N] [--sunucu HOST/PORT]
//
// A fresh installation is made in a temporary folder. With --sunucu the
// folder is reached through that server (on this machine, since it serves
// the temporary folder), which then reads the template under the folder.
// The login comes from SENET_DB_USER and SENET_DB_PASSWORD.

#include "BenchFigures.h"

#include "data/CompanyDatabaseFile.h"
#include "data/Installation.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "settings/DatabasePaths.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype roundsAt = arguments.indexOf(u"--tekrar"_s);
    const int rounds = roundsAt > 0 ? arguments.value(roundsAt + 1).toInt() : 20;
    const qsizetype serverAt = arguments.indexOf(u"--sunucu"_s);
    const QString server = serverAt > 0 ? arguments.value(serverAt + 1) : QString();
    const QString user = qEnvironmentVariable("SENET_DB_USER", u"SYSDBA"_s);
    const QString password = qEnvironmentVariable("SENET_DB_PASSWORD");
    if (rounds < 1 || (serverAt > 0 && server.isEmpty())) {
        QTextStream(stderr) << "usage: bench_add_company [--tekrar N] [--sunucu HOST/PORT]\n";
        return 2;
    }

    QTemporaryDir dir;
    const QString local = dir.filePath(u"kurulum"_s);
    Installation(user, password).create(local, {u"BENCH"_s, u"BENCH"_s, u"bench"_s});
    const QString folder = server.isEmpty() ? local : server + u':' + local;

    fb::Database registry;
    registry.setParams({DatabasePaths::registryDatabase(folder), user, password});
    registry.open();
    const QDateTime first(QDate(2024, 6, 3), QTime(8, 0));
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        times.push_back(BenchFigures::millisecondsOf([&] {
            const auto created = CompanyDatabaseFile::createAtFreeName(folder, first.addSecs(round), user, password);
            fb::Transaction transaction(registry);
            fb::Query insert(transaction);
            insert.setSql(u"INSERT INTO FIRMA_TANIM (ID, FIRMA_KODU, DATA_YOL)"
                          " VALUES (NEXT VALUE FOR GEN_FIRMA_TANIM_ID, :FIRMA_KODU, :DATA_YOL)"_s);
            insert.setParam(u"FIRMA_KODU"_s, u"FIRMA%1"_s.arg(round));
            insert.setParam(u"DATA_YOL"_s, created.dataYol);
            insert.exec();
            transaction.commit();
        }));
    }
    registry.close();

    QTextStream out(stdout);
    out << (server.isEmpty() ? u"local folder"_s : u"server "_s + server) << ", " << rounds << " companies added\n"
        << "  median " << QString::number(BenchFigures::median(times), 'f', 1) << " ms, p95 "
        << QString::number(BenchFigures::percentile(times, 0.95), 'f', 1) << " ms, max "
        << QString::number(*std::max_element(times.begin(), times.end()), 'f', 1) << " ms (target < 1000 ms)\n";
    return 0;
}
