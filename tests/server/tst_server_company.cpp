// A company added to a database folder that a server holds: its database is
// made by the server from the template under that folder, which only the
// server can read.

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
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The expected name is the year, hour, minute and second of this moment: 2024, 14, 05 and 33 give
// "2024_14_05_33"; the month and day do not appear in it.
const QDateTime addedAt(QDate(2024, 6, 3), QTime(14, 5, 33));
// This debtor is written only into the server folder's template, so a company that carries it was
// copied from that template and not from the program's own.
const QString marker = u"SUNUCUNUN ŞABLONU"_s;

} // namespace

// Each case runs against a server from SENET_TEST_SERVER; m_folder is the case's folder as the
// local disk sees it, and servedFolder() is the same folder as the server is asked for it.
class tst_server_company : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void newCompanyIsACopyOfTheServerFoldersTemplate();
    void nameTheServerHoldsGivesWayToTheNextSecond();
    void missingServerTemplateIsNamedAndNothingIsMade();
    void discardedDatabaseIsDroppedOnTheServer();

private:
    QString servedFolder() const { return m_server + u':' + m_folder; }
    // QDir name filters ignore case by default, so "*.fdb" also matches the ".Fdb" files the code
    // makes.
    QStringList databaseFiles() const { return QDir(m_folder).entryList({u"*.fdb"_s}, QDir::Files, QDir::Name); }
    // The path is passed on as given: callers hand it paths that DatabasePaths has already built
    // from servedFolder().
    fb::ConnectionParams served(const QString &path) const { return {path, m_user, m_password}; }
    QStringList debtorNames(const QString &path) const;
    void addDebtor(const QString &path, const QString &name) const;

    QTemporaryDir m_dir;
    QString m_server, m_user, m_password, m_folder, m_program;
};

// Reads through the server in ID order, so the names come back in the order they were added.
QStringList tst_server_company::debtorNames(const QString &path) const
{
    fb::Database database;
    database.setParams(served(path));
    database.open();
    fb::Transaction transaction(database);
    fb::Query select(transaction);
    select.setSql(u"SELECT BORCLU FROM SENET_BORCLU ORDER BY ID"_s);
    select.exec();
    QStringList names;
    while (select.next())
        names << select.value(0).toString();
    return names;
}

// The commit is needed for the other connections opened later to see the row.
void tst_server_company::addDebtor(const QString &path, const QString &name) const
{
    fb::Database database;
    database.setParams(served(path));
    database.open();
    fb::Transaction transaction(database);
    fb::Query insert(transaction);
    insert.setSql(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, :BORCLU)"_s);
    insert.setParam(u"BORCLU"_s, name);
    insert.exec();
    transaction.commit();
}

void tst_server_company::initTestCase()
{
    m_server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!m_server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    // The desk has a template of its own beside the program: a company on a
    // server folder must never be made from it.
    m_program = m_dir.filePath(u"program"_s);
    // An installation in the program folder gives the desk its own template, which never carries
    // the marker.
    Installation(m_user, m_password).create(m_program, {u"MASA"_s, u"ALİ"_s, u"gizli"_s});
    // The code under test takes the program folder from here, and cleanupTestCase clears it again
    // so that no later test inherits it.
    ProgramFolder::setPath(m_program);
}

// Each case has a folder of its own holding the template, as an installation leaves it.
void tst_server_company::init()
{
    // A folder per test function, so each case starts with no company databases and an untouched
    // template.
    m_folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    // Bos_Data is made first because QFile::copy does not create folders, and the template copied
    // below lies in it.
    QVERIFY(QDir().mkpath(m_folder + u"/Bos_Data"_s));
    // The copy is made on the local disk, by local paths, since the server only serves databases
    // and does not copy files.
    QVERIFY(QFile::copy(DatabasePaths::templateDatabase(m_program), DatabasePaths::templateDatabase(m_folder)));
}

void tst_server_company::cleanupTestCase()
{
    ProgramFolder::setPath({});
}

void tst_server_company::newCompanyIsACopyOfTheServerFoldersTemplate()
{
    // The marker goes into the template through the server, not into the program folder's
    // template.
    addDebtor(DatabasePaths::templateDatabase(servedFolder()), marker);
    const auto created = CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
    QCOMPARE(created.dataYol, u"2024_14_05_33"_s);
    QCOMPARE(created.path, DatabasePaths::companyDatabase(servedFolder(), u"2024_14_05_33"_s));
    QCOMPARE(databaseFiles(), QStringList{u"2024_14_05_33.Fdb"_s});
    QCOMPARE(DatabaseKind::of(served(created.path)), DatabaseKind::Company);
    // The new database carries the marker, so it was copied from the server folder's template.
    QCOMPARE(debtorNames(created.path), QStringList{marker});
    // The template itself is left as it was, for the next company.
    QCOMPARE(debtorNames(DatabasePaths::templateDatabase(servedFolder())), QStringList{marker});
}

void tst_server_company::nameTheServerHoldsGivesWayToTheNextSecond()
{
    // The first company takes the name for 14:05:33.
    const auto first = CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
    addDebtor(first.path, u"İLK FİRMANIN BORÇLUSU"_s);
    // The same clock again finds that name taken and moves one second on, from 33 to 34.
    const auto second = CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
    QCOMPARE(first.dataYol, u"2024_14_05_33"_s);
    QCOMPARE(second.dataYol, u"2024_14_05_34"_s);
    QCOMPARE(databaseFiles(), (QStringList{u"2024_14_05_33.Fdb"_s, u"2024_14_05_34.Fdb"_s}));
    QCOMPARE(debtorNames(first.path), QStringList{u"İLK FİRMANIN BORÇLUSU"_s});
    // The second company is empty: the debtor added to the first one did not reach the template it
    // was copied from.
    QCOMPARE(debtorNames(second.path), QStringList());
    QCOMPARE(DatabaseKind::of(served(second.path)), DatabaseKind::Company);
}

void tst_server_company::missingServerTemplateIsNamedAndNothingIsMade()
{
    // The template is removed by its local path, so the server has nothing to copy.
    QVERIFY(QFile::remove(DatabasePaths::templateDatabase(m_folder)));
    try {
        CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
        QFAIL("a missing template was not reported");
    } catch (const SetupError &error) {
        QVERIFY2(error.message().startsWith(u"Boş veri tabanı bulunamadı: "_s), qPrintable(error.message()));
        // The message names the template by its server path, the one the code asked the server
        // for.
        QVERIFY2(error.message().contains(DatabasePaths::templateDatabase(servedFolder())), qPrintable(error.message()));
    }
    QCOMPARE(databaseFiles(), QStringList());
    // Neither the folder nor Bos_Data has any file left, so nothing was half made.
    QCOMPARE(QDir(m_folder + u"/Bos_Data"_s).entryList(QDir::Files), QStringList());
}

void tst_server_company::discardedDatabaseIsDroppedOnTheServer()
{
    const auto created = CompanyDatabaseFile::createAtFreeName(servedFolder(), addedAt, m_user, m_password);
    // The database is dropped through the server, and afterwards no .fdb file is left in the
    // folder.
    CompanyDatabaseFile::discard(created.path, m_user, m_password);
    QCOMPARE(databaseFiles(), QStringList());
}

QTEST_GUILESS_MAIN(tst_server_company)
#include "tst_server_company.moc"
