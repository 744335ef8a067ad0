// Users written by the built tool into an installation's registry: a new
// user, or a known one given a new password and rights, as the way back in
// when the only administrator has forgotten the password.

#include "ToolFolder.h"

#include "data/PasswordHash.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The setup user created by install must verify against this password. It holds a non-ASCII letter
// and a blank, so both have to survive the trip as UTF-8.
const QByteArray SetupPassword = "s3cret şifre";

// One KULLANICI row, its flags in the order EKLE, SIL, DEGISTIR, INCELE, YONETICI.
struct UserRow
{
    QString password; // the stored hash
    // Rights are read back as text, so comparisons are against the strings True and False.
    QStringList flags;
};

} // namespace

// Drives the tool's kullanici command against one installation that initTestCase creates once and
// every test shares. Rows added by earlier tests are still present in later ones, which is why
// each data row uses a name of its own.
class tst_senet_arac_kullanici : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setupUserAdministersWithEveryRight();
    void userIsAddedOrReset_data();
    void userIsAddedOrReset();
    void badArgumentsExitWithTwo_data();
    void badArgumentsExitWithTwo();
    void overlongNameIsRefused();
    void missingRegistryExitsWithOne_data();
    void missingRegistryExitsWithOne();

private:
    QList<UserRow> rowsNamed(const QString &name) const;
    qint64 userCount() const;

    // The shared tool folder; m_folder is the installation inside it, and that installation holds
    // FIRMA.FDB.
    ToolFolder m_tool;
    QString m_folder;
};

void tst_senet_arac_kullanici::initTestCase()
{
    m_folder = m_tool.path(u"kurulum"_s);
    QCOMPARE(m_tool.install(m_folder).exitCode, 0);
}

// Matched in C++, not by the database, whose comparison ignores trailing blanks.
QList<UserRow> tst_senet_arac_kullanici::rowsNamed(const QString &name) const
{
    fb::Database db;
    db.setParams({m_folder + u"/FIRMA.FDB"_s, u"SYSDBA"_s, u"test"_s});
    db.open();
    fb::Transaction transaction(db);
    fb::Query query(transaction);
    // Every user is read in ID order and filtered by exact QString equality below, so names that
    // differ only in letter case or by a trailing blank are told apart.
    query.setSql(u"SELECT KULLANICI_ADI, SIFRE, EKLE, SIL, DEGISTIR, INCELE, YONETICI FROM KULLANICI ORDER BY ID"_s);
    query.exec();
    QList<UserRow> rows;
    while (query.next()) {
        if (query.value(0).toString() != name)
            continue;
        UserRow row{query.value(1).toString(), {}};
        // Columns 2 to 6 are EKLE, SIL, DEGISTIR, INCELE and YONETICI, in the order of the SELECT.
        for (int column = 2; column <= 6; ++column)
            row.flags << query.value(column).toString();
        rows << row;
    }
    return rows;
}

// Counts every user. Refusal tests compare this count before and after a run to show that nothing
// was inserted.
qint64 tst_senet_arac_kullanici::userCount() const
{
    fb::Database db;
    db.setParams({m_folder + u"/FIRMA.FDB"_s, u"SYSDBA"_s, u"test"_s});
    db.open();
    fb::Transaction transaction(db);
    return fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM KULLANICI"_s).toLongLong();
}

void tst_senet_arac_kullanici::setupUserAdministersWithEveryRight()
{
    const QList<UserRow> rows = rowsNamed(u"ALİ"_s);
    QCOMPARE(rows.size(), 1);
    // The setup user must hold all five rights, administrator included.
    QCOMPARE(rows.constFirst().flags, QStringList(5, u"True"_s));
    QVERIFY(PasswordHash::verify(QString::fromUtf8(SetupPassword), rows.constFirst().password));
}

void tst_senet_arac_kullanici::userIsAddedOrReset_data()
{
    QTest::addColumn<QString>("existing"); // a user set up before with other rights; empty: none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("flags"); // EKLE, SIL, DEGISTIR, INCELE, YONETICI
    // True when the tool is expected to report a new user; false when it is expected to reset an
    // existing one.
    QTest::addColumn<bool>("added");

    const QString t = u"True"_s;
    const QString f = u"False"_s;
    QTest::newRow("new user without rights") << QString() << u"VELİ"_s << QStringList() << QStringList{f, f, f, f, f}
                                            << true;
    QTest::newRow("new administrator with two rights")
        << QString() << u"AYŞE"_s << QStringList{u"--yonetici"_s, u"--haklar"_s, u"ekle,incele"_s}
        << QStringList{t, f, f, t, t} << true;
    // Neither the order of names in --haklar nor the position of --yonetici matters: four rights
    // plus administrator give five True flags.
    QTest::newRow("forgotten password of an administrator")
        << u"MEHMET"_s << u"MEHMET"_s
        << QStringList{u"--haklar"_s, u"incele,sil,degistir,ekle"_s, u"--yonetici"_s}
        << QStringList{t, t, t, t, t} << false;
    // A reset replaces rights instead of adding to them. A user first given ekle, degistir and
    // incele and then reset with only sil ends as False, True, False, False, False.
    QTest::newRow("reset takes away rights not named")
        << u"FATMA"_s << u"FATMA"_s << QStringList{u"--haklar"_s, u"sil"_s} << QStringList{f, t, f, f, f} << false;
    // Names are matched exactly, so a lower-case spelling creates a second user and leaves the
    // first untouched.
    QTest::newRow("name in other letter case is another user")
        << u"HASAN"_s << u"hasan"_s << QStringList() << QStringList{f, f, f, f, f} << true;
    QTest::newRow("name with a trailing blank is another user")
        << u"ZEYNEP"_s << u"ZEYNEP "_s << QStringList() << QStringList{f, f, f, f, f} << true;
}

void tst_senet_arac_kullanici::userIsAddedOrReset()
{
    QFETCH(QString, existing);
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QStringList, flags);
    QFETCH(bool, added);

    // This is the earlier password; the final checks prove that it no longer opens a reset user.
    const QString oldPassword = u"eski şifre"_s;
    // Creates the earlier user first, with ekle, degistir and incele, feeding the password on
    // standard input followed by a newline.
    if (!existing.isEmpty()) {
        const Outcome before = m_tool.run({u"kullanici"_s, m_folder, u"--kullanici"_s, existing, u"--haklar"_s,
                                           u"ekle,degistir,incele"_s},
                                          oldPassword.toUtf8() + '\n');
        QVERIFY2(before.exitCode == 0, qPrintable(before.err));
    }
    const QString newPassword = u"Yeni-Şifre 7"_s;
    // The new password ends in CRLF, so the tool has to drop the carriage return as well;
    // otherwise the stored hash would not verify against newPassword.
    const Outcome outcome = m_tool.run(QStringList{u"kullanici"_s, m_folder, u"--kullanici"_s, name} + options,
                                       newPassword.toUtf8() + "\r\n");
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    QVERIFY2(outcome.out.contains(added ? u"Kullanıcı eklendi"_s : u"şifresi ve hakları yenilendi"_s),
             qPrintable(outcome.out));
    // The password must never be echoed on standard output.
    QVERIFY(!outcome.out.contains(newPassword));

    const QList<UserRow> rows = rowsNamed(name);
    // Exactly one row carries the name after the run, so a reset updates the row in place instead
    // of adding a duplicate.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.constFirst().flags, flags);
    QVERIFY(PasswordHash::verify(newPassword, rows.constFirst().password));
    QVERIFY(!PasswordHash::verify(oldPassword, rows.constFirst().password));
    // This applies only when the run named a differently spelled user; the earlier user must keep
    // everything it was given.
    if (!existing.isEmpty() && existing != name) {
        // The user whose name only looked alike keeps password and rights.
        const QList<UserRow> untouched = rowsNamed(existing);
        QCOMPARE(untouched.size(), 1);
        QVERIFY(PasswordHash::verify(oldPassword, untouched.constFirst().password));
        // These are the flags of ekle, degistir and incele without administrator, in column order.
        QCOMPARE(untouched.constFirst().flags, (QStringList{u"True"_s, u"False"_s, u"True"_s, u"True"_s, u"False"_s}));
    }
}

void tst_senet_arac_kullanici::badArgumentsExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");

    // Every row except the last feeds a valid password, so only the arguments are at fault.
    const QByteArray password = "parola\n";
    // kurulum stands in for the installation folder; the test replaces it with the real path.
    QTest::newRow("no user name") << QStringList{u"kurulum"_s} << password;
    // A name made only of blanks counts as no name at all.
    QTest::newRow("blank user name") << QStringList{u"kurulum"_s, u"--kullanici"_s, u"  "_s} << password;
    QTest::newRow("no folder") << QStringList{u"--kullanici"_s, u"VELİ"_s} << password;
    QTest::newRow("two folders") << QStringList{u"kurulum"_s, u"baska"_s, u"--kullanici"_s, u"VELİ"_s} << password;
    QTest::newRow("unknown right") << QStringList{u"kurulum"_s, u"--kullanici"_s, u"VELİ"_s, u"--haklar"_s,
                                                  u"ekle,yaz"_s}
                                   << password;
    // Right names are accepted in lower case only.
    QTest::newRow("right in capitals") << QStringList{u"kurulum"_s, u"--kullanici"_s, u"VELİ"_s, u"--haklar"_s,
                                                      u"EKLE"_s}
                                       << password;
    QTest::newRow("administrator twice") << QStringList{u"kurulum"_s, u"--kullanici"_s, u"VELİ"_s, u"--yonetici"_s,
                                                        u"--yonetici"_s}
                                         << password;
    QTest::newRow("unknown option") << QStringList{u"kurulum"_s, u"--kullanici"_s, u"VELİ"_s, u"--sifre"_s, u"x"_s}
                                    << password;
    // Empty standard input leaves no password to read, and that is also a usage error.
    QTest::newRow("no password on standard input") << QStringList{u"kurulum"_s, u"--kullanici"_s, u"VELİ"_s}
                                                   << QByteArray();
}

void tst_senet_arac_kullanici::badArgumentsExitWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QStringList full = QStringList{u"kullanici"_s} + arguments;
    // replaceInStrings changes every argument containing the placeholder, not only those equal to
    // it.
    full.replaceInStrings(u"kurulum"_s, m_folder);
    // The count is taken before the run, so a refused run that still inserted a user fails the
    // final comparison.
    const qint64 before = userCount();
    const Outcome outcome = m_tool.run(full, input);
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(u"Kullanım:"_s), qPrintable(outcome.err));
    QCOMPARE(userCount(), before);
}

void tst_senet_arac_kullanici::overlongNameIsRefused()
{
    const qint64 before = userCount();
    // The name is 51 characters long, one more than the limit the message states.
    const Outcome outcome =
        m_tool.run({u"kullanici"_s, m_folder, u"--kullanici"_s, QString(51, u'Ş')}, "parola\n");
    // Exit code 1, not 2: the length is refused when the user is written, not as a usage error.
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(u"en çok 50 karakter"_s), qPrintable(outcome.err));
    QCOMPARE(userCount(), before);
}

void tst_senet_arac_kullanici::missingRegistryExitsWithOne_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("registryContent"); // written as FIRMA.FDB unless empty
    QTest::addColumn<QString>("message");
    // An empty folder, with no FIRMA.FDB to open.
    QTest::newRow("folder without an installation") << u"bos"_s << QByteArray() << u"bulunamadı"_s;
    // A text file under the registry's name, which cannot be opened as a database.
    QTest::newRow("FIRMA.FDB is no database") << u"bozuk"_s << QByteArray("bir veri tabanı değil\n") << u"Hata: "_s;
}

void tst_senet_arac_kullanici::missingRegistryExitsWithOne()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, registryContent);
    QFETCH(QString, message);
    const QString path = m_tool.path(folder);
    QVERIFY(QDir().mkpath(path));
    if (!registryContent.isEmpty()) {
        QFile registry(path + u"/FIRMA.FDB"_s);
        QVERIFY(registry.open(QIODevice::WriteOnly));
        registry.write(registryContent);
    }
    const Outcome outcome = m_tool.run({u"kullanici"_s, path, u"--kullanici"_s, u"VELİ"_s}, "parola\n");
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    // The failed run must create no files: the empty folder stays empty, and the other keeps only
    // the file this test wrote.
    const QStringList left = QDir(path).entryList(QDir::Files);
    QCOMPARE(left, registryContent.isEmpty() ? QStringList() : QStringList{u"FIRMA.FDB"_s});
}

QTEST_GUILESS_MAIN(tst_senet_arac_kullanici)
#include "tst_senet_arac_kullanici.moc"
