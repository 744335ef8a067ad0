/*
 * Tests LoginCheck::run directly against a registry module, opened afresh for each test function
 * on an installation built once. The data-driven cases map company, user and password to a Result.
 * They show exact, case-sensitive matching, empty fields giving Ignored, and the first of two
 * same-named users deciding. Other tests add rows between calls and check that run sees them. They
 * also check that a plain stored password is replaced by an argon2id hash on a successful login,
 * and that a closed registry throws fb::Error.
 */
#include "LoginFixture.h"

#include "app/LoginCheck.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Error.h"

#include <memory>

using namespace Qt::StringLiterals;

// Lets Result serve as a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(LoginCheck::Result)

class TestLoginCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void result_data();
    void result();
    void seesUsersAddedSinceTheLastCheck();
    void plainPasswordIsStoredHashedOnFirstLogin();
    void wrongPlainPasswordLeavesTheRowAlone();
    void closedRegistryRaisesTheClientError();

private:
    InstalledFolder m_installed;
    std::unique_ptr<TFrm_DataModule_Firma> m_registry;
};

void TestLoginCheck::initTestCase()
{
    m_installed.install({u"FIRMA1"_s, u"AHMET"_s, u"Gizli1"_s});
    m_installed.addCompany(u"Firma2"_s, u"2024_01_01_00"_s);
    m_installed.addCompany(QString(), u"2024_01_01_01"_s); // code left null
    // Two rows named ÇİFT with different passwords; only the first row's password is accepted.
    m_installed.addUser(u"ÇİFT"_s, PasswordHash::hash(u"birinci"_s));
    m_installed.addUser(u"ÇİFT"_s, PasswordHash::hash(u"ikinci"_s));
}

void TestLoginCheck::init()
{
    // A new module for each test function, so the closed database of
    // closedRegistryRaisesTheClientError does not carry over to later tests.
    m_registry = std::make_unique<TFrm_DataModule_Firma>(connectionUser, connectionPassword);
    m_registry->openDatabase(m_installed.registry());
}

void TestLoginCheck::cleanup()
{
    m_registry.reset();
}

void TestLoginCheck::result_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<LoginCheck::Result>("expected");

    using R = LoginCheck::Result;
    QTest::newRow("accepted") << u"FIRMA1"_s << u"AHMET"_s << u"Gizli1"_s << R::Accepted;
    QTest::newRow("any user opens any company") << u"Firma2"_s << u"AHMET"_s << u"Gizli1"_s << R::Accepted;
    // Company codes match exactly; a case difference or a trailing blank gives Ignored, not an
    // error.
    QTest::newRow("company in other letter case") << u"firma1"_s << u"AHMET"_s << u"Gizli1"_s << R::Ignored;
    QTest::newRow("company code with a blank") << u"FIRMA1 "_s << u"AHMET"_s << u"Gizli1"_s << R::Ignored;
    QTest::newRow("empty company") << QString() << u"AHMET"_s << u"Gizli1"_s << R::Ignored;
    QTest::newRow("unknown user") << u"FIRMA1"_s << u"MEHMET"_s << u"Gizli1"_s << R::UnknownUser;
    QTest::newRow("user in other letter case") << u"FIRMA1"_s << u"ahmet"_s << u"Gizli1"_s << R::UnknownUser;
    QTest::newRow("password in other letter case") << u"FIRMA1"_s << u"AHMET"_s << u"gizli1"_s << R::WrongPassword;
    QTest::newRow("empty user") << u"FIRMA1"_s << QString() << u"Gizli1"_s << R::Ignored;
    QTest::newRow("empty password") << u"FIRMA1"_s << u"AHMET"_s << QString() << R::Ignored;
    // An empty password is Ignored even for an unknown user, so empty fields are tested before the
    // user lookup.
    QTest::newRow("unknown user, empty password") << u"FIRMA1"_s << u"MEHMET"_s << QString() << R::Ignored;
    QTest::newRow("first of two same-named users") << u"FIRMA1"_s << u"ÇİFT"_s << u"birinci"_s << R::Accepted;
    // The second row's password is refused because only the first row with that name is compared.
    QTest::newRow("second of two same-named users") << u"FIRMA1"_s << u"ÇİFT"_s << u"ikinci"_s << R::WrongPassword;
}

void TestLoginCheck::result()
{
    QFETCH(QString, company);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(LoginCheck::Result, expected);

    QCOMPARE(LoginCheck::run(*m_registry, company, user, password), expected);
    // On acceptance the module's company table is left on the given company.
    if (expected == LoginCheck::Result::Accepted)
        QCOMPARE(m_registry->Tbl_Firmalar.text(u"FIRMA_KODU"_s), company);
}

void TestLoginCheck::seesUsersAddedSinceTheLastCheck()
{
    // YENİ is unknown at first. Rows added afterwards through the installation's own connection
    // are then seen by the same open module.
    QCOMPARE(LoginCheck::run(*m_registry, u"FIRMA1"_s, u"YENİ"_s, u"p"_s), LoginCheck::Result::UnknownUser);
    m_installed.addUser(u"YENİ"_s, PasswordHash::hash(u"p"_s));
    m_installed.addCompany(u"SONRA"_s, u"2024_02_02_00"_s);
    QCOMPARE(LoginCheck::run(*m_registry, u"SONRA"_s, u"YENİ"_s, u"p"_s), LoginCheck::Result::Accepted);
    QCOMPARE(m_registry->Tbl_Firmalar.text(u"DATA_YOL"_s), u"2024_02_02_00"_s);
}

void TestLoginCheck::plainPasswordIsStoredHashedOnFirstLogin()
{
    // Stored as plain text, not as a hash.
    m_installed.addUser(u"ESKİ"_s, u"Düz Şifre"_s);

    QCOMPARE(LoginCheck::run(*m_registry, u"FIRMA1"_s, u"ESKİ"_s, u"Düz Şifre"_s), LoginCheck::Result::Accepted);
    const QString stored = m_installed.storedPassword(u"ESKİ"_s); // read through another connection: committed
    QVERIFY2(stored.startsWith("$argon2id$"_L1), qPrintable(stored));
    QVERIFY(PasswordHash::verify(u"Düz Şifre"_s, stored));
    QCOMPARE(m_registry->Tbl_Firmalar.text(u"FIRMA_KODU"_s), u"FIRMA1"_s);

    // A second login verifies against the hash and leaves the stored value unchanged.
    QCOMPARE(LoginCheck::run(*m_registry, u"FIRMA1"_s, u"ESKİ"_s, u"Düz Şifre"_s), LoginCheck::Result::Accepted);
    QCOMPARE(m_installed.storedPassword(u"ESKİ"_s), stored);
    // The hash itself is no password.
    QCOMPARE(LoginCheck::run(*m_registry, u"FIRMA1"_s, u"ESKİ"_s, stored), LoginCheck::Result::WrongPassword);
}

void TestLoginCheck::wrongPlainPasswordLeavesTheRowAlone()
{
    m_installed.addUser(u"DÜZ"_s, u"Açık1"_s);
    // The plain-text comparison is case-sensitive, and a failed check does not rewrite the stored
    // value.
    QCOMPARE(LoginCheck::run(*m_registry, u"FIRMA1"_s, u"DÜZ"_s, u"açık1"_s), LoginCheck::Result::WrongPassword);
    QCOMPARE(m_installed.storedPassword(u"DÜZ"_s), u"Açık1"_s);
}

void TestLoginCheck::closedRegistryRaisesTheClientError()
{
    m_registry->closeDatabase();
    // run lets the client error from the closed database reach its caller rather than turning it
    // into a Result.
    QVERIFY_THROWS_EXCEPTION(fb::Error, LoginCheck::run(*m_registry, u"FIRMA1"_s, u"AHMET"_s, u"Gizli1"_s));
}

QTEST_GUILESS_MAIN(TestLoginCheck)
#include "tst_app_logincheck.moc"
