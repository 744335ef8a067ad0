/*
 * Drives the senet-arac tool end to end: each test builds a fresh ToolFolder, runs one command
 * (kurulum, ornek-veri, tutar-yazi or demo) and checks the exit code, the printed text and what
 * reached the disk. It checks the disk by opening the created databases directly through the fb
 * classes. Exit code 2 marks usage errors, after which no folder may exist, and 1 marks failures
 * while working. FIRMA.FDB holds the user and the company code, and a separate .Fdb file in the
 * same folder holds the company's notes.
 */
#include "ToolFolder.h"

#include "data/PasswordHash.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "settings/DatabaseSettings.h"
#include "settings/RememberedLogin.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Opens a new connection on each call, with the same account that ToolFolder writes into
// Db_Ayar.ini, and returns the single value of the query.
QVariant scalar(const QString &database, const QString &sql)
{
    fb::Database db;
    db.setParams({database, u"SYSDBA"_s, u"test"_s});
    db.open();
    fb::Transaction transaction(db);
    return fb::Query::scalar(transaction, sql);
}

// The case-sensitive "*.Fdb" filter leaves out FIRMA.FDB, so only the company file matches. Zero
// or several matches give an empty string.
QString companyDatabase(const QString &folder)
{
    const QStringList files = QDir(folder).entryList({u"*.Fdb"_s}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    return files.size() == 1 ? folder + u'/' + files.first() : QString();
}

// EKLE, SIL, DEGISTIR, INCELE, YONETICI of the one user.
QStringList rightsFlags(const QString &registry)
{
    // One query per column, since each flag comes back as its own scalar, expected to read "True".
    QStringList flags;
    for (const QString &column : {u"EKLE"_s, u"SIL"_s, u"DEGISTIR"_s, u"INCELE"_s, u"YONETICI"_s})
        flags << scalar(registry, u"SELECT %1 FROM KULLANICI"_s.arg(column)).toString();
    return flags;
}

// An unreadable or missing file gives empty bytes, the same as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSenetArac : public QObject
{
    Q_OBJECT
private slots:
    void setupTakesThePasswordFromStandardInput();
    void setupRefusesToOverwrite();
    void setupNeedsThePasswordOnStandardInput();
    void usageErrorsEndWithTwo_data();
    void usageErrorsEndWithTwo();
    void sampleDataNeedsTheExactCompanyCode_data();
    void sampleDataNeedsTheExactCompanyCode();
    void sampleDataFillsTheCompany();
    void sampleDataNeedsAnInstallation();
    void amountInWords();
    void amountInWordsRejectsWhatIsNotAnAmount_data();
    void amountInWordsRejectsWhatIsNotAnAmount();
    void demoSetsUpAndRemembersTheLogin();
    void demoRefusesAnExistingFolder();
};

// The password reaches the tool only on standard input, must never be printed, and is stored in a
// form that only PasswordHash::verify can match.
void TestSenetArac::setupTakesThePasswordFromStandardInput()
{
    ToolFolder tool;
    const Outcome outcome = tool.install(tool.path(u"veri"_s));
    QCOMPARE(outcome.exitCode, 0);
    const QString registry = tool.path(u"veri/FIRMA.FDB"_s);
    QVERIFY2(outcome.out.contains(registry), qPrintable(outcome.out));
    QVERIFY(!outcome.out.contains(u"s3cret"_s));
    // The user name must keep its dotted capital İ after the round trip.
    QCOMPARE(scalar(registry, u"SELECT KULLANICI_ADI FROM KULLANICI"_s).toString(), u"ALİ"_s);
    QVERIFY(PasswordHash::verify(u"s3cret şifre"_s, scalar(registry, u"SELECT SIFRE FROM KULLANICI"_s).toString()));
    QCOMPARE(rightsFlags(registry), QStringList(5, u"True"_s));
    QCOMPARE(scalar(registry, u"SELECT FIRMA_KODU FROM FIRMA_TANIM"_s).toString(), u"ACME"_s);
    QVERIFY(!companyDatabase(tool.path(u"veri"_s)).isEmpty());
}

// A second kurulum into the same folder must fail with 1 and leave the registry's bytes unchanged.
void TestSenetArac::setupRefusesToOverwrite()
{
    ToolFolder tool;
    QCOMPARE(tool.install(tool.path(u"veri"_s)).exitCode, 0);
    const QString registry = tool.path(u"veri/FIRMA.FDB"_s);
    const QByteArray before = contents(registry);

    const Outcome again = tool.install(tool.path(u"veri"_s));
    QCOMPARE(again.exitCode, 1);
    QVERIFY(again.err.startsWith(u"Hata: "_s));
    QCOMPARE(contents(registry), before);
}

// Nothing is written to standard input, so the tool finds it empty and must stop with 2 before
// creating the folder.
void TestSenetArac::setupNeedsThePasswordOnStandardInput()
{
    ToolFolder tool;
    const Outcome outcome = tool.run({u"kurulum"_s, tool.path(u"veri"_s), u"--firma"_s, u"A"_s,
                                      u"--kullanici"_s, u"B"_s});
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY(!QFileInfo::exists(tool.path(u"veri"_s)));
}

void TestSenetArac::usageErrorsEndWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The three counts that ornek-veri requires.
    const QStringList counts{u"--borclu"_s, u"1"_s, u"--senet"_s, u"1"_s, u"--tahsilat"_s, u"1"_s};
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{u"yedekle"_s};
    QTest::newRow("setup without company") << QStringList{u"kurulum"_s, u"v"_s, u"--kullanici"_s, u"A"_s};
    QTest::newRow("setup without folder") << QStringList{u"kurulum"_s, u"--firma"_s, u"A"_s, u"--kullanici"_s, u"B"_s};
    QTest::newRow("option without value") << QStringList{u"kurulum"_s, u"v"_s, u"--firma"_s, u"A"_s, u"--kullanici"_s};
    QTest::newRow("count not a number")
        << QStringList{u"ornek-veri"_s, u"v"_s, u"--firma"_s, u"A"_s, u"--borclu"_s, u"abc"_s,
                       u"--senet"_s, u"1"_s, u"--tahsilat"_s, u"1"_s};
    QTest::newRow("negative count")
        << QStringList{u"ornek-veri"_s, u"v"_s, u"--firma"_s, u"A"_s, u"--borclu"_s, u"-3"_s,
                       u"--senet"_s, u"1"_s, u"--tahsilat"_s, u"1"_s};
    // The first four entries keep --borclu and --senet but drop --tahsilat.
    QTest::newRow("missing count") << (QStringList{u"ornek-veri"_s, u"v"_s, u"--firma"_s, u"A"_s} + counts.mid(0, 4));
    // All counts are present, so only the unknown --fazla can cause the error.
    QTest::newRow("unknown option") << (QStringList{u"ornek-veri"_s, u"v"_s, u"--firma"_s, u"A"_s, u"--fazla"_s, u"1"_s} + counts);
    QTest::newRow("demo without folder") << QStringList{u"demo"_s};
    QTest::newRow("demo with two folders") << QStringList{u"demo"_s, u"a"_s, u"b"_s};
}

void TestSenetArac::usageErrorsEndWithTwo()
{
    QFETCH(QStringList, arguments);
    ToolFolder tool;
    // A password is supplied so that the kurulum rows fail on their arguments and not on missing
    // input.
    const Outcome outcome = tool.run(arguments, "parola\n");
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(u"Kullanım"_s), qPrintable(outcome.err));
    QVERIFY(!QFileInfo::exists(tool.path(u"v"_s)));
}

void TestSenetArac::sampleDataNeedsTheExactCompanyCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("unknown") << u"YOK"_s;
    // The installation used "ACME", so this row shows that the code is compared with exact letter
    // case.
    QTest::newRow("other letter case") << u"acme"_s;
}

void TestSenetArac::sampleDataNeedsTheExactCompanyCode()
{
    QFETCH(QString, code);
    ToolFolder tool;
    QCOMPARE(tool.install(tool.path(u"veri"_s)).exitCode, 0);
    const Outcome outcome = tool.run({u"ornek-veri"_s, tool.path(u"veri"_s), u"--firma"_s, code,
                                      u"--borclu"_s, u"5"_s, u"--senet"_s, u"10"_s, u"--tahsilat"_s, u"2"_s});
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(code), qPrintable(outcome.err));
    // A rejected code must leave the company without any debtors.
    QCOMPARE(scalar(companyDatabase(tool.path(u"veri"_s)), u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toInt(), 0);
}

// --tohum is passed along with the counts.
void TestSenetArac::sampleDataFillsTheCompany()
{
    ToolFolder tool;
    QCOMPARE(tool.install(tool.path(u"veri"_s)).exitCode, 0);
    const Outcome outcome = tool.run({u"ornek-veri"_s, tool.path(u"veri"_s), u"--firma"_s, u"ACME"_s,
                                      u"--borclu"_s, u"20"_s, u"--senet"_s, u"100"_s, u"--tahsilat"_s,
                                      u"30"_s, u"--tohum"_s, u"5"_s});
    QCOMPARE(outcome.exitCode, 0);
    const QString company = companyDatabase(tool.path(u"veri"_s));
    QCOMPARE(scalar(company, u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toInt(), 20);
    QCOMPARE(scalar(company, u"SELECT COUNT(*) FROM SENET_TUTAR"_s).toInt(), 100);
    QCOMPARE(scalar(company, u"SELECT COUNT(*) FROM SENET_TAHSILAT"_s).toInt(), 30);
    // After 100 notes the counter reads 000100, the note count padded to six digits.
    QCOMPARE(scalar(company, u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString(), u"000100"_s);
}

void TestSenetArac::sampleDataNeedsAnInstallation()
{
    ToolFolder tool;
    const Outcome outcome = tool.run({u"ornek-veri"_s, tool.path(u"yok"_s), u"--firma"_s, u"ACME"_s,
                                      u"--borclu"_s, u"1"_s, u"--senet"_s, u"1"_s, u"--tahsilat"_s, u"1"_s});
    QCOMPARE(outcome.exitCode, 1);
    // Without an installation the error must name the missing FIRMA.FDB.
    QVERIFY(outcome.err.contains(u"FIRMA.FDB"_s));
}

void TestSenetArac::amountInWords()
{
    ToolFolder tool;
    const Outcome outcome = tool.run({u"tutar-yazi"_s, u"1234,56"_s});
    QCOMPARE(outcome.exitCode, 0);
    // The comma is the decimal separator; the output ends with a space before the newline.
    QCOMPARE(outcome.out, u"BİNİKİYÜZOTUZDÖRT.TL / ELLİALTI.Kr \n"_s);
}

void TestSenetArac::amountInWordsRejectsWhatIsNotAnAmount_data()
{
    QTest::addColumn<QString>("amount");
    QTest::newRow("letters") << u"abc"_s;
    // Exponent notation must be refused even though it can stand for a number.
    QTest::newRow("exponent") << u"1e15"_s;
}

void TestSenetArac::amountInWordsRejectsWhatIsNotAnAmount()
{
    QFETCH(QString, amount);
    ToolFolder tool;
    const Outcome outcome = tool.run({u"tutar-yazi"_s, amount});
    QVERIFY(outcome.exitCode != 0);
    QVERIFY(outcome.out.isEmpty());
    QVERIFY(!outcome.err.isEmpty());
}

// demo creates the folder, installs a DEMO company with sample data, and remembers the login. The
// generated password appears once on standard output and nowhere in the files as plain text.
void TestSenetArac::demoSetsUpAndRemembersTheLogin()
{
    ToolFolder tool;
    const QString folder = tool.path(u"demo"_s);
    const Outcome outcome = tool.run({u"demo"_s, folder});
    QCOMPARE(outcome.exitCode, 0);
    static const QRegularExpression shown(u"Şifre \\(bir kez gösterilir\\): (\\S+)\n"_s);
    const QRegularExpressionMatch match = shown.match(outcome.out);
    QVERIFY2(match.hasMatch(), qPrintable(outcome.out));
    const QString password = match.captured(1);
    QCOMPARE(password.size(), 12);
    // A count of one proves the password is printed only on its own line.
    QCOMPARE(outcome.out.count(password), 1);

    const DatabaseSettings settings(tool.settingsFile(u"Db_Ayar.ini"_s));
    // The stored folder is absolute even though the tool was given the path as it stood.
    QCOMPARE(settings.databaseFolder(), QFileInfo(folder).absoluteFilePath());
    QCOMPARE(settings.user(), u"SYSDBA"_s);

    const QString acilis = tool.settingsFile(u"Acilis.ini"_s);
    const RememberedLogin login = RememberedLogin::read(acilis);
    QVERIFY(login.remember);
    QCOMPARE(login.company, u"DEMO"_s);
    QCOMPARE(login.user, u"DEMO"_s);
    QCOMPARE(login.password, password);
    // RememberedLogin::read recovers the password although the file's bytes do not contain it.
    QVERIFY(!contents(acilis).contains(password.toUtf8()));
    // Read and write rights for group and others must be cleared on both settings files.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QCOMPARE(QFile::permissions(acilis) & others, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(tool.settingsFile(u"Db_Ayar.ini"_s)) & others, QFileDevice::Permissions());

    const QString registry = folder + u"/FIRMA.FDB"_s;
    QCOMPARE(scalar(registry, u"SELECT KULLANICI_ADI FROM KULLANICI"_s).toString(), u"DEMO"_s);
    QVERIFY(PasswordHash::verify(password, scalar(registry, u"SELECT SIFRE FROM KULLANICI"_s).toString()));
    QCOMPARE(rightsFlags(registry), QStringList(5, u"True"_s));
    QCOMPARE(scalar(registry, u"SELECT FIRMA_KODU FROM FIRMA_TANIM"_s).toString(), u"DEMO"_s);
    const QString company = companyDatabase(folder);
    // demo uses fixed sizes: 300 debtors, 3000 notes and 800 collections.
    QCOMPARE(scalar(company, u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toInt(), 300);
    QCOMPARE(scalar(company, u"SELECT COUNT(*) FROM SENET_TUTAR"_s).toInt(), 3000);
    QCOMPARE(scalar(company, u"SELECT COUNT(*) FROM SENET_TAHSILAT"_s).toInt(), 800);
    // "Senet Yazdır" prints something for every debtor that has notes.
    const int withNotes = scalar(company, u"SELECT COUNT(DISTINCT SENET_BORCLU_ID) FROM SENET_TUTAR"_s).toInt();
    QVERIFY(withNotes > 0);
    // Each debtor that has notes must have at least one note marked for printing.
    QCOMPARE(scalar(company, u"SELECT COUNT(DISTINCT SENET_BORCLU_ID) FROM SENET_TUTAR"
                             " WHERE YAZDIR = 'True'"_s).toInt(),
             withNotes);
}

// An existing folder, even an empty one, makes demo fail with 1 before it writes Acilis.ini or
// anything into the folder.
void TestSenetArac::demoRefusesAnExistingFolder()
{
    ToolFolder tool;
    QVERIFY(QDir().mkpath(tool.path(u"demo"_s)));
    const Outcome outcome = tool.run({u"demo"_s, tool.path(u"demo"_s)});
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY(!QFileInfo::exists(tool.settingsFile(u"Acilis.ini"_s)));
    QVERIFY(QDir(tool.path(u"demo"_s)).isEmpty());
}

QTEST_GUILESS_MAIN(TestSenetArac)
#include "tst_senet_arac.moc"
