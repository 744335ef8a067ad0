// The same installation opened through a Firebird server instead of the
// embedded engine: the database folder written as "host/port:/path".

#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/ConcurrentChange.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "settings/DatabasePaths.h"

#include <QTemporaryDir>
#include <QTest>

class tst_server : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registryAndCompanyOpenThroughTheServer();
    void postedRowsReachASecondDeskAfterCommit();
    void lockConflictBetweenTwoDesksFailsAtOnceAndLosesNothing();
    void wrongPasswordIsRefusedByTheServer();

private:
    // The installation's folder as a desk that goes through the server sees it.
    QString servedFolder() const { return m_server + u':' + m_dir.path() + QStringLiteral("/kurulum"); }
    void openCompany(TFrm_DataModule &module) const;
    void addDebtor(TFrm_DataModule &module, const QString &name) const;

    QTemporaryDir m_dir;
    QString m_server, m_user, m_password;
    InstallationResult m_installation;
};

void tst_server::initTestCase()
{
    // The server address and credentials come from the environment. A failed check in initTestCase
    // skips every test.
    m_server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!m_server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    QVERIFY(m_dir.isValid());
    // Created by the embedded engine, then served: the files are the same.
    const QString folder = m_dir.path() + QStringLiteral("/kurulum");
    // The installation result carries the company's data folder name in dataYol, which openCompany
    // and the registry check reuse.
    m_installation = Installation(m_user, m_password)
                         .create(folder, {QStringLiteral("SUNUCU"), QStringLiteral("ALİ"), QStringLiteral("gizli")});
}

void tst_server::openCompany(TFrm_DataModule &module) const
{
    // Each call opens its own connection through the server, so two modules behave as two separate
    // desks.
    module.openDatabase(DatabasePaths::companyDatabase(servedFolder(), m_installation.dataYol));
}

void tst_server::addDebtor(TFrm_DataModule &module, const QString &name) const
{
    fb::Dataset &debtors = module.Tbl_Senet_Borclu;
    // append, setValue and post leave the row posted in the module's transaction but not yet
    // committed.
    debtors.append();
    debtors.setValue(QStringLiteral("BORCLU"), name);
    debtors.post();
}

void tst_server::registryAndCompanyOpenThroughTheServer()
{
    const QString folder = servedFolder();
    TFrm_DataModule_Firma registry(m_user, m_password);
    registry.openDatabase(DatabasePaths::registryDatabase(folder));
    // The parameters parsed from the host/port:path form must mark the connection as remote.
    QVERIFY(registry.IBDatabase.params().isRemote());
    registry.Tbl_Firmalar.open();
    // A fresh installation registers exactly one company, the one created in initTestCase.
    QCOMPARE(registry.Tbl_Firmalar.recordCount(), 1);
    QCOMPARE(registry.Tbl_Firmalar.text(QStringLiteral("FIRMA_KODU")), QStringLiteral("SUNUCU"));
    QCOMPARE(registry.Tbl_Firmalar.text(QStringLiteral("DATA_YOL")), m_installation.dataYol);

    TFrm_DataModule company(m_user, m_password);
    openCompany(company);
    company.openMainWindowDatasets();
    // A new company database starts with no debtors and with one row each of definitions and
    // settings.
    QCOMPARE(company.Tbl_Senet_Borclu.recordCount(), 0);
    QCOMPARE(company.Tbl_Tanimlar.recordCount(), 1);
    QCOMPARE(company.Tbl_Senet_Ayar.recordCount(), 1);
}

void tst_server::postedRowsReachASecondDeskAfterCommit()
{
    TFrm_DataModule first(m_user, m_password), second(m_user, m_password);
    openCompany(first);
    openCompany(second);
    first.openMainWindowDatasets();
    addDebtor(first, QStringLiteral("ŞÜKRÜ ÇELİK"));
    const qint64 id = first.Tbl_Senet_Borclu.integer(QStringLiteral("ID"));

    second.Tbl_Senet_Borclu.open();
    // The second desk cannot see a row that the first desk has posted but not committed.
    QVERIFY(!second.Tbl_Senet_Borclu.locate(QStringLiteral("ID"), id));

    // commitRetaining publishes the row and keeps the first desk's datasets open. The second desk
    // still has to call fullRefresh before it sees the row.
    first.Transaction.commitRetaining();
    second.Tbl_Senet_Borclu.fullRefresh();
    QVERIFY(second.Tbl_Senet_Borclu.locate(QStringLiteral("ID"), id));
    QCOMPARE(second.Tbl_Senet_Borclu.text(QStringLiteral("BORCLU")), QStringLiteral("ŞÜKRÜ ÇELİK"));
}

void tst_server::lockConflictBetweenTwoDesksFailsAtOnceAndLosesNothing()
{
    TFrm_DataModule first(m_user, m_password), second(m_user, m_password);
    openCompany(first);
    openCompany(second);
    first.openMainWindowDatasets();
    addDebtor(first, QStringLiteral("IŞIL ÖZTÜRK"));
    first.Transaction.commitRetaining();
    const qint64 id = first.Tbl_Senet_Borclu.integer(QStringLiteral("ID"));

    first.Tbl_Senet_Borclu.edit();
    first.Tbl_Senet_Borclu.setValue(QStringLiteral("ADRES_1"), QStringLiteral("BİRİNCİ MASA"));
    first.Tbl_Senet_Borclu.post(); // holds the row's lock until commit

    fb::Dataset &other = second.Tbl_Senet_Borclu;
    other.open();
    QVERIFY(other.locate(QStringLiteral("ID"), id));
    other.edit();
    other.setValue(QStringLiteral("ADRES_1"), QStringLiteral("İKİNCİ MASA"));
    try {
        // The row is still locked by the first desk's uncommitted update, so this post must throw
        // a lock-conflict error.
        other.post();
        QFAIL("the second desk's post should meet the lock");
    } catch (const fb::Error &e) {
        QVERIFY(e.isLockConflict());
        QVERIFY(!e.message().isEmpty());
    }
    // A refused post leaves the dataset in Edit with the typed value, so the user's change is kept
    // for a retry.
    QCOMPARE(other.state(), fb::Dataset::State::Edit);
    QCOMPARE(other.text(QStringLiteral("ADRES_1")), QStringLiteral("İKİNCİ MASA"));

    // Once the first desk saved, the second one's change no longer fits the
    // row it read: it is refused rather than written over the first's.
    first.Transaction.commitRetaining();
    QVERIFY_THROWS_EXCEPTION(fb::ConcurrentChange, other.post());
    QCOMPARE(other.state(), fb::Dataset::State::Edit);
    // Committing the second desk writes nothing from its refused edit, so the query still reads
    // the first desk's address.
    second.Transaction.commitRetaining();
    QCOMPARE(fb::Query::scalar(second.Transaction, QStringLiteral("SELECT ADRES_1 FROM SENET_BORCLU WHERE ID = :ID"),
                               {{QStringLiteral("ID"), id}})
                 .toString(),
             QStringLiteral("BİRİNCİ MASA"));
}

void tst_server::wrongPasswordIsRefusedByTheServer()
{
    const QString folder = servedFolder();
    // A single appended character is enough for the server to refuse the login when the registry
    // opens.
    TFrm_DataModule_Firma registry(m_user, m_password + QStringLiteral("x"));
    QVERIFY_THROWS_EXCEPTION(fb::Error, registry.openDatabase(DatabasePaths::registryDatabase(folder)));
}

QTEST_GUILESS_MAIN(tst_server)
#include "tst_server.moc"
