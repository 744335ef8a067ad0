// A company added to a database folder that a server holds: its database is
// made by the server from the template beside the program.

#include "data/CompanyDatabaseFile.h"
#include "data/DatabaseKind.h"
#include "data/Installation.h"
#include "data/SetupError.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "settings/DatabasePaths.h"
#include "settings/ProgramFolder.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDateTime addedAt(QDate(2024, 6, 3), QTime(14, 5, 33));

} // namespace

class tst_server_company : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void newCompanyDatabaseIsMadeByTheServer();
    void nameTheServerHoldsGivesWayToTheNextSecond();
    void missingTemplateIsNamedAndNothingIsMade();
    void discardedDatabaseIsDroppedOnTheServer();

private:
    QString servedFolder() const { return m_server + u':' + m_folder; }
    QStringList databaseFiles() const { return QDir(m_folder).entryList({u"*.fdb"_s}, QDir::Files, QDir::Name); }

    QTemporaryDir m_dir;
    QString m_server, m_user, m_password, m_folder;
};

void tst_server_company::initTestCase()
{
    m_server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!m_server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    // The installation's template doubles as the one beside the program.
    const QString program = m_dir.filePath(u"program"_s);
    Installation(m_user, m_password).create(program, {u"SUNUCU"_s, u"ALİ"_s, u"gizli"_s});
    ProgramFolder::setPath(program);
}

void tst_server_company::init()
{
    m_folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    QVERIFY(QDir().mkpath(m_folder));
}

void tst_server_company::cleanupTestCase()
{
    ProgramFolder::setPath({});
}

void tst_server_company::newCompanyDatabaseIsMadeByTheServer()
{
    const auto created = CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
    QCOMPARE(created.dataYol, u"2024_14_05_33"_s);
    QCOMPARE(created.path, DatabasePaths::companyDatabase(servedFolder(), u"2024_14_05_33"_s));
    QCOMPARE(databaseFiles(), QStringList{u"2024_14_05_33.Fdb"_s});
    QCOMPARE(DatabaseKind::of({created.path, m_user, m_password}), DatabaseKind::Company);
}

void tst_server_company::nameTheServerHoldsGivesWayToTheNextSecond()
{
    const auto first = CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
    fb::Database firstCompany;
    firstCompany.setParams({first.path, m_user, m_password});
    firstCompany.open();
    {
        fb::Transaction transaction(firstCompany);
        fb::Query insert(transaction);
        insert.setSql(u"INSERT INTO SENET_BORCLU (ID) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID)"_s);
        insert.exec();
        transaction.commit();
    }
    const auto second = CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
    QCOMPARE(first.dataYol, u"2024_14_05_33"_s);
    QCOMPARE(second.dataYol, u"2024_14_05_34"_s);
    QCOMPARE(databaseFiles(), (QStringList{u"2024_14_05_33.Fdb"_s, u"2024_14_05_34.Fdb"_s}));
    fb::Transaction transaction(firstCompany);
    QCOMPARE(fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM SENET_BORCLU"_s, {}).toLongLong(), 1);
    QCOMPARE(DatabaseKind::of({second.path, m_user, m_password}), DatabaseKind::Company);
}

void tst_server_company::missingTemplateIsNamedAndNothingIsMade()
{
    ProgramFolder::setPath(m_dir.filePath(u"no-program-here"_s));
    const auto restoreProgram = qScopeGuard([this] { ProgramFolder::setPath(m_dir.filePath(u"program"_s)); });
    try {
        CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
        QFAIL("a missing template was not reported");
    } catch (const SetupError &error) {
        QVERIFY2(error.message().contains(u"Boş veri tabanı bulunamadı"_s), qPrintable(error.message()));
        QVERIFY2(error.message().contains(u"DATA.FDB"_s), qPrintable(error.message()));
    }
    QCOMPARE(databaseFiles(), QStringList());
}

void tst_server_company::discardedDatabaseIsDroppedOnTheServer()
{
    const auto created = CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
    CompanyDatabaseFile::discard(created.path, m_user, m_password);
    QCOMPARE(databaseFiles(), QStringList());
}

QTEST_GUILESS_MAIN(tst_server_company)
#include "tst_server_company.moc"
