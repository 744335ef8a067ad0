// Several desks changing one company through a Firebird server: the trail
// names each desk and each clerk, and a connection that names neither (a
// tool) is recorded with the server's user and the client host it sees.

#include "data/AuditSession.h"
#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "fb/Query.h"
#include "settings/DatabasePaths.h"

#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each case needs a running Firebird server named by SENET_TEST_SERVER, with its user and password
// in the two variables beside it; initTestCase stops the whole run when the server is not set.
class tst_server_audit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void trailNamesEachDesk();

private:
    // The insert is committed in a transaction of its own, so each row is one change in the trail,
    // made by the connection passed in.
    void addDebtor(fb::Database &database, const QString &name);

    QTemporaryDir m_dir;
    // m_companyFile holds the server-prefixed path, so every connection opened on it goes through
    // the server.
    QString m_user, m_password, m_companyFile;
};

void tst_server_audit::initTestCase()
{
    const QString server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    const QString folder = m_dir.path() + u"/kurulum"_s;
    const InstallationResult installation =
        Installation(m_user, m_password).create(folder, {u"ORTAK"_s, u"ALİ"_s, u"gizli"_s});
    // Prefixing the installation folder with "server:" makes the company path one the server opens
    // on its own disk, and dataYol names the installation's company database within it.
    m_companyFile = DatabasePaths::companyDatabase(server + u':' + folder, installation.dataYol);
}

void tst_server_audit::addDebtor(fb::Database &database, const QString &name)
{
    fb::Transaction transaction(database);
    fb::Query query(transaction);
    query.setSql(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, :BORCLU)"_s);
    query.setParam(u"BORCLU"_s, name);
    query.exec();
    transaction.commit();
}

void tst_server_audit::trailNamesEachDesk()
{
    TFrm_DataModule first(m_user, m_password);
    // The session context is set before the database is opened, naming both the clerk and the
    // desk.
    first.Database.setSessionContext(AuditSession::context(u"ALİ"_s, u"MASA-1"_s));
    first.openDatabase(m_companyFile);
    TFrm_DataModule second(m_user, m_password);
    second.Database.setSessionContext(AuditSession::context(u"AYŞE"_s, u"MASA-2"_s));
    second.openDatabase(m_companyFile);
    TFrm_DataModule here(m_user, m_password);
    // Only the clerk is named here, and the expected trail gives this computer's host name as the
    // desk.
    AuditSession::identify(here.Database, u"VELİ"_s);
    here.openDatabase(m_companyFile);
    // A bare connection with no session context, standing for a tool that names neither clerk nor
    // desk.
    fb::Database tool;
    tool.setParams({m_companyFile, m_user, m_password});
    tool.open();

    // The trail is read in ID order, so these four inserts fix the order of the expected rows.
    addDebtor(first.Database, u"BİRİNCİ"_s);
    addDebtor(second.Database, u"İKİNCİ"_s);
    addDebtor(here.Database, u"ÜÇÜNCÜ"_s);
    addDebtor(tool, u"DÖRDÜNCÜ"_s);

    fb::Transaction reads(tool);
    fb::Query trail(reads);
    trail.setSql(u"SELECT KULLANICI, MASA, YENI FROM ISLEM_GECMISI WHERE TABLO = 'SENET_BORCLU' ORDER BY ID"_s);
    trail.exec();
    QStringList rows;
    while (trail.next())
        rows << trail.value(0).toString() + u' ' + trail.value(1).toString();
    // CLIENT_HOST is read on the tool's own connection, the same one that made the fourth insert,
    // so it is the host the server saw for that change.
    const QString toolHost = fb::Query::scalar(reads, u"SELECT RDB$GET_CONTEXT('SYSTEM', 'CLIENT_HOST') "
                                                      "FROM RDB$DATABASE"_s).toString();
    QVERIFY(!toolHost.isEmpty());
    // The tool's row is expected to carry the server user upper-cased and the host read above, for
    // example the user followed by a space and that host.
    QCOMPARE(rows, (QStringList{u"ALİ MASA-1"_s, u"AYŞE MASA-2"_s, u"VELİ "_s + QSysInfo::machineHostName(),
                                m_user.toUpper() + u' ' + toolHost}));
}

QTEST_GUILESS_MAIN(tst_server_audit)
#include "tst_server_audit.moc"
