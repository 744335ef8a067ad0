/*
 * Drives Installation::create end to end in temporary folders and checks what it leaves on disk
 * and in the databases: a registry database holding the first user and the company, a template
 * under Bos_Data, and a company database copied from that template and named from the given
 * moment. Each test makes a fresh Installation and account through the helpers, then reads the
 * result back with readRows, which opens a connection of its own for each call, and with plain
 * file reads. The refusal tests expect SetupError and check that the folder or file is left as it
 * was. The last two tests call CompanyDatabaseFile directly to check the copy step by itself.
 */
#include "data/CompanyDatabaseFile.h"
#include "data/Installation.h"
#include "data/PasswordHash.h"
#include "data/SetupError.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "settings/DatabasePaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A fixed moment makes the expected database name known: its year, hour, minute and second give
// 2024_14_05_33.
const QDateTime moment(QDate(2024, 3, 9), QTime(14, 5, 33));

InstallationAccount account()
{
    // Non-ASCII letters in the code, user name and password check that the text comes back
    // unchanged from the databases.
    return {u"ŞİRKET-1"_s, u"AYŞE"_s, u"gizli şifre"_s};
}

Installation installation()
{
    // The same SYSDBA credentials readRows uses, so the test can open every database the
    // installation creates.
    return Installation(u"SYSDBA"_s, u"test"_s);
}


// Opens a connection of its own to the database at path, runs sql, and returns each fetched row as
// a map from field name to value, in fetch order.
QList<QVariantHash> readRows(const QString &path, const QString &sql)
{
    fb::Database database;
    database.setParams({path, u"SYSDBA"_s, u"test"_s});
    database.open();
    fb::Transaction transaction(database);
    fb::Query query(transaction);
    query.setSql(sql);
    query.exec();
    QList<QVariantHash> rows;
    while (query.next()) {
        QVariantHash row;
        for (int i = 0; i < query.fields().size(); ++i)
            row.insert(query.fields().at(i).name, query.value(i));
        rows += row;
    }
    return rows;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // QVERIFY only returns from this void helper, so the calling test goes on, and a failed write
    // shows up in its later checks.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array instead of failing the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestInstallation : public QObject
{
    Q_OBJECT
private slots:
    void createsRegistryTemplateAndCompanyDatabase_data();
    void createsRegistryTemplateAndCompanyDatabase();
    void registryHoldsTheUserWithHashedPasswordAndTheCompany();
    void companyDatabaseIsACopyOfTheTemplate();
    void refusesAFolderThatIsNotEmpty();
    void refusesAFileInsteadOfAFolder();
    void refusesAnIncompleteAccount_data();
    void refusesAnIncompleteAccount();
    void databaseNameIsYearHourMinuteSecond();
    void templateCopyNeverOverwrites_data();
    void templateCopyNeverOverwrites();
    void templateCopyNeedsTheTemplate();
};

void TestInstallation::createsRegistryTemplateAndCompanyDatabase_data()
{
    // The two rows cover a folder that create must make, along with its parents, and one that
    // already exists but is empty.
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("new folder") << false;
    QTest::newRow("empty folder") << true;
}

void TestInstallation::createsRegistryTemplateAndCompanyDatabase()
{
    QFETCH(bool, folderExists);
    QTemporaryDir dir;
    // The folder is two levels deep, so in the new-folder row its parent must be created too.
    const QString folder = dir.filePath(u"Veri/Senet"_s);
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));

    const InstallationResult result = installation().create(folder, account(), moment);

    QCOMPARE(result.dataYol, u"2024_14_05_33"_s);
    QCOMPARE(result.registryDatabase, DatabasePaths::registryDatabase(folder));
    QCOMPARE(result.templateDatabase, DatabasePaths::templateDatabase(folder));
    QCOMPARE(result.companyDatabase, DatabasePaths::companyDatabase(folder, u"2024_14_05_33"_s));
    // The sorted listing must hold only the company file, with its .Fdb letter case, the template
    // folder and the registry.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({u"2024_14_05_33.Fdb"_s, u"Bos_Data"_s, u"FIRMA.FDB"_s}));
    QVERIFY(QFileInfo::exists(folder + u"/Bos_Data/DATA.FDB"_s));
}

void TestInstallation::registryHoldsTheUserWithHashedPasswordAndTheCompany()
{
    QTemporaryDir dir;
    const InstallationResult result = installation().create(dir.filePath(u"v"_s), account(), moment);

    // KULLANICI must hold exactly one row, and its SIFRE must be a hash that verifies the
    // password, not the clear text.
    const QList<QVariantHash> users = readRows(result.registryDatabase, u"SELECT * FROM KULLANICI"_s);
    QCOMPARE(users.size(), 1);
    const QVariantHash user = users.first();
    QCOMPARE(user.value(u"KULLANICI_ADI"_s).toString(), u"AYŞE"_s);
    const QString stored = user.value(u"SIFRE"_s).toString();
    QVERIFY(PasswordHash::isHash(stored));
    QVERIFY(PasswordHash::verify(u"gizli şifre"_s, stored));
    // The first user administers the installation with every right.
    for (const QString &right : {u"EKLE"_s, u"SIL"_s, u"DEGISTIR"_s, u"INCELE"_s, u"YONETICI"_s})
        QCOMPARE(user.value(right).toString(), u"True"_s);

    const QList<QVariantHash> companies = readRows(result.registryDatabase, u"SELECT * FROM FIRMA_TANIM"_s);
    QCOMPARE(companies.size(), 1);
    QCOMPARE(companies.first().value(u"FIRMA_KODU"_s).toString(), u"ŞİRKET-1"_s);
    QCOMPARE(companies.first().value(u"DATA_YOL"_s).toString(), u"2024_14_05_33"_s);
    // One generator numbers both tables.
    QCOMPARE(companies.first().value(u"ID"_s).toLongLong(), user.value(u"ID"_s).toLongLong() + 1);
    // GEN_ID with a step of 0 reads the generator's current value without advancing it, so it must
    // equal the company ID: nothing drew from the generator after that row.
    QCOMPARE(readRows(result.registryDatabase,
                      u"SELECT GEN_ID(GEN_FIRMA_TANIM_ID, 0) AS G FROM RDB$DATABASE"_s)
                 .first().value(u"G"_s).toLongLong(),
             companies.first().value(u"ID"_s).toLongLong());
}

void TestInstallation::companyDatabaseIsACopyOfTheTemplate()
{
    QTemporaryDir dir;
    const InstallationResult result = installation().create(dir.filePath(u"v"_s), account(), moment);
    // The two files must be equal byte for byte, and the TANIMLAR check shows the template already
    // carries its single definitions row.
    QCOMPARE(readFile(result.companyDatabase), readFile(result.templateDatabase));
    const QList<QVariantHash> definitions = readRows(result.companyDatabase, u"SELECT * FROM TANIMLAR"_s);
    QCOMPARE(definitions.size(), 1);
    QCOMPARE(definitions.first().value(u"PARA_BIRIMI"_s).toString(), u"TL"_s);
}

void TestInstallation::refusesAFolderThatIsNotEmpty()
{
    QTemporaryDir dir;
    // A stray file with the registry's name makes the folder non-empty; create must throw and
    // leave both its content and the folder listing untouched.
    writeFile(dir.filePath(u"FIRMA.FDB"_s), "not a database");
    QVERIFY_THROWS_EXCEPTION(SetupError, installation().create(dir.path(), account(), moment));
    QCOMPARE(readFile(dir.filePath(u"FIRMA.FDB"_s)), QByteArray("not a database"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"FIRMA.FDB"_s});
}

void TestInstallation::refusesAFileInsteadOfAFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"dosya"_s);
    writeFile(path, "x");
    // A path that names a file must be refused without writing into that file.
    QVERIFY_THROWS_EXCEPTION(SetupError, installation().create(path, account(), moment));
    QCOMPARE(readFile(path), QByteArray("x"));
}

void TestInstallation::refusesAnIncompleteAccount_data()
{
    QTest::addColumn<InstallationAccount>("incomplete");
    // A code of a single space counts as missing, as do a null user name and a null password.
    QTest::newRow("no company code") << InstallationAccount{u" "_s, u"AYŞE"_s, u"x"_s};
    QTest::newRow("no user name") << InstallationAccount{u"A"_s, QString(), u"x"_s};
    QTest::newRow("no password") << InstallationAccount{u"A"_s, u"AYŞE"_s, QString()};
}

void TestInstallation::refusesAnIncompleteAccount()
{
    QFETCH(InstallationAccount, incomplete);
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"v"_s);
    QVERIFY_THROWS_EXCEPTION(SetupError, installation().create(folder, incomplete, moment));
    // The account is checked before anything touches the disk, so the folder is never created.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestInstallation::databaseNameIsYearHourMinuteSecond()
{
    QCOMPARE(CompanyDatabaseFile::nameFor(moment), u"2024_14_05_33"_s);
    // Month and day are dropped, and each time part is zero-padded: hour 0, minute 0 and second 7
    // give 00_00_07.
    QCOMPARE(CompanyDatabaseFile::nameFor(QDateTime(QDate(2025, 12, 31), QTime(0, 0, 7))), u"2025_00_00_07"_s);
}

void TestInstallation::templateCopyNeverOverwrites_data()
{
    QTest::addColumn<QString>("existing");
    QTest::newRow("same name") << u"2024_14_05_33.Fdb"_s;
    // The second row checks that a clash is found even when the existing name differs only in
    // letter case.
    QTest::newRow("same name in other letter case") << u"2024_14_05_33.FDB"_s;
}

// A company added at the same time of day on another day of the year gets
// the same name; the older company's database must survive.
void TestInstallation::templateCopyNeverOverwrites()
{
    QFETCH(QString, existing);
    QTemporaryDir dir;
    // Installing first puts the template in place; the company file is then removed and an older
    // file is planted under the name the next copy would take.
    const InstallationResult result = installation().create(dir.filePath(u"v"_s), account(), moment);
    QFile::remove(result.companyDatabase);
    const QString existingPath = dir.filePath(u"v/"_s + existing);
    writeFile(existingPath, "older company");

    QVERIFY_THROWS_EXCEPTION(SetupError, CompanyDatabaseFile::createFromTemplate(dir.filePath(u"v"_s), result.dataYol));
    QCOMPARE(readFile(existingPath), QByteArray("older company"));

    // A name one second later does not clash and yields a fresh copy of the template.
    const QString other = CompanyDatabaseFile::createFromTemplate(dir.filePath(u"v"_s), u"2024_14_05_34"_s);
    QCOMPARE(readFile(other), readFile(result.templateDatabase));
}

void TestInstallation::templateCopyNeedsTheTemplate()
{
    QTemporaryDir dir;
    // With no template in the folder the copy must throw and leave the folder empty.
    QVERIFY_THROWS_EXCEPTION(SetupError, CompanyDatabaseFile::createFromTemplate(dir.path(), u"2024_14_05_33"_s));
    QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
