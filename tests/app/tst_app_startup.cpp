/*
 * Checks how start-up decides whether a first installation is needed and where it goes, how that
 * installation is created, and how Caps Lock is switched on an X display. Each installation test
 * first builds a ProgramFolderFixture and may name a database folder through it. Only then does it
 * construct DatabaseSettings and a StartupInstallation over them. The Caps Lock tests start a
 * PrivateXServer of their own, skip when it yields no display, and only run where Qt was built
 * with xcb.
 */
#include "LoginFixture.h"

#include "app/CapsLock.h"
#include "app/StartupInstallation.h"
#include "data/SetupError.h"
#include "settings/DatabaseSettings.h"
#include "settings/IniWriteError.h"

#include <QFile>
#include <QGuiApplication>

// Last: it brings Xlib and its macros.
#include "PrivateXServer.h"

using namespace Qt::StringLiterals;

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void installationIsNeeded_data();
    void installationIsNeeded();
    void createsInTheNamedFolder();
    void proposedFolderIsStoredBeforeTheSetUp();
    void unwritableSettingsStopTheSetUpBeforeAnyDatabase();
    void capsLockIsSwitchedOnOnce_data();
    void capsLockIsSwitchedOnOnce();
    void capsLockIsLeftAloneOffscreen();
};

void TestStartup::installationIsNeeded_data()
{
    QTest::addColumn<QString>("folder"); // relative to a temporary folder; "-" for none
    QTest::addColumn<bool>("registryThere");
    QTest::addColumn<bool>("needed");

    // With "-" no folder is named, so the expected folder falls back to the program path plus
    // "/Veri" (see the last comparison below).
    QTest::newRow("none named") << u"-"_s << false << true;
    QTest::newRow("named, absent") << u"Yok"_s << false << true;
    QTest::newRow("named, empty") << u"Bos"_s << false << true;
    QTest::newRow("named, with registry") << u"Var"_s << true << false;
}

void TestStartup::installationIsNeeded()
{
    QFETCH(QString, folder);
    QFETCH(bool, registryThere);
    QFETCH(bool, needed);

    ProgramFolderFixture program;
    QTemporaryDir dir;
    QString configured;
    if (folder != u"-"_s)
        configured = dir.filePath(folder);
    // "Bos" gets an existing but empty folder; only the registry row also gets a registry file, so
    // "Yok" is named but never created.
    if (folder == u"Bos"_s || registryThere)
        QVERIFY(QDir().mkpath(configured));
    if (registryThere) {
        // An empty file at the registry path is enough for isNeeded to report false in the last
        // row; its contents are never written.
        QFile registry(DatabasePaths::registryDatabase(configured));
        QVERIFY(registry.open(QIODevice::WriteOnly));
    }
    program.setDatabaseFolder(configured);

    const DatabaseSettings settings;
    const StartupInstallation installation(settings);
    QCOMPARE(installation.isNeeded(), needed);
    // Named folders come back exactly as given; the fallback is compared in native separators.
    QCOMPARE(installation.folder(),
             configured.isEmpty() ? QDir::toNativeSeparators(program.path() + u"/Veri"_s) : configured);
}

void TestStartup::createsInTheNamedFolder()
{
    ProgramFolderFixture program;
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"Veri"_s);
    program.setDatabaseFolder(folder);
    // Snapshot of the settings file before creation, or an empty array if it cannot be read, so
    // the final comparison proves create left it byte for byte unchanged.
    const QByteArray before = [&] {
        QFile file(program.dbAyar());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    const DatabaseSettings settings;
    const InstallationResult result = StartupInstallation(settings).create({u"F"_s, u"K"_s, u"s"_s});

    QCOMPARE(result.registryDatabase, DatabasePaths::registryDatabase(folder));
    QVERIFY(QFile::exists(result.registryDatabase));
    QVERIFY(QFile::exists(result.companyDatabase));
    {
        // The user asked for administers the new installation with every right.
        fb::Database registry;
        // Connects with the fixture's connection account, not the account just created, to read
        // that account's row as an outsider.
        registry.setParams({result.registryDatabase, connectionUser, connectionPassword});
        registry.open();
        fb::Transaction transaction(registry);
        // The five right columns are joined into one comma-separated string so a single comparison
        // covers them all; 'K' is the name passed as the account's second field.
        QCOMPARE(fb::Query::scalar(transaction, u"SELECT EKLE || ',' || SIL || ',' || DEGISTIR || ',' || INCELE "
                                                "|| ',' || YONETICI FROM KULLANICI WHERE KULLANICI_ADI = 'K'"_s)
                     .toString(),
                 u"True,True,True,True,True"_s);
    }
    QFile file(program.dbAyar());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestStartup::proposedFolderIsStoredBeforeTheSetUp()
{
    ProgramFolderFixture program;
    const DatabaseSettings settings;
    const StartupInstallation installation(settings);
    const QString proposed = installation.folder();

    // An incomplete account fails the set-up itself; the folder is named already.
    QVERIFY_THROWS_EXCEPTION(SetupError, installation.create({u"F"_s, QString(), u"s"_s}));
    QCOMPARE(program.databaseFolder(), proposed);
    QVERIFY(!QDir(proposed).exists());

    installation.create({u"F"_s, u"K"_s, u"s"_s});
    QVERIFY(QFile::exists(DatabasePaths::registryDatabase(proposed)));
    // Fresh settings and a fresh StartupInstallation are built so the stored folder is read again,
    // and the registry now found there means nothing is needed.
    QVERIFY(!StartupInstallation(DatabaseSettings()).isNeeded());
}

void TestStartup::unwritableSettingsStopTheSetUpBeforeAnyDatabase()
{
    ProgramFolderFixture program;
    // The settings folder belongs to the installation and is never created.
    QVERIFY(QDir(program.path() + u"/Ayarlar"_s).removeRecursively());
    const DatabaseSettings settings;
    const StartupInstallation installation(settings);

    // With the settings folder gone, writing the settings fails with IniWriteError, and the
    // database folder must not have been made first.
    QVERIFY_THROWS_EXCEPTION(IniWriteError, installation.create({u"F"_s, u"K"_s, u"s"_s}));
    QVERIFY(!QDir(installation.folder()).exists());
}

void TestStartup::capsLockIsSwitchedOnOnce_data()
{
    QTest::addColumn<bool>("lockedBefore");
    QTest::newRow("off is switched on") << false;
    QTest::newRow("on stays on") << true;
}

void TestStartup::capsLockIsSwitchedOnOnce()
{
#if QT_CONFIG(xcb)
    QFETCH(bool, lockedBefore);
    const PrivateXServer server;
    if (!server.display())
        QSKIP("no Xvfb to start a private X display with");
    // Both starting states are set explicitly and verified, so the test does not depend on the
    // display's default.
    server.setCapsLock(lockedBefore);
    QCOMPARE(server.capsLocked(), lockedBefore);

    CapsLock::switchOn(server.display());
    QVERIFY(server.capsLocked());
    // The second call must not toggle the key back off.
    CapsLock::switchOn(server.display());
    QVERIFY(server.capsLocked());
#else
    QSKIP("Caps Lock is switched on X11 displays only");
#endif
}

void TestStartup::capsLockIsLeftAloneOffscreen()
{
    // This test only means something on the offscreen platform, so it fails outright anywhere else
    // rather than passing vacuously.
    QCOMPARE(QGuiApplication::platformName(), u"offscreen"_s);
#if QT_CONFIG(xcb)
    const PrivateXServer server;
    if (!server.display())
        QSKIP("no Xvfb to start a private X display with");
    server.setCapsLock(false);
    // A display is reachable, but the program does not run on it.
    const QByteArray display = qgetenv("DISPLAY");
    // DISPLAY points at the private server only around the call and is restored at once, so
    // switchOn without an argument could find it; the key must still stay off.
    qputenv("DISPLAY", server.name());
    CapsLock::switchOn();
    qputenv("DISPLAY", display);
    QVERIFY(!server.capsLocked());
#else
    QSKIP("Caps Lock is switched on X11 displays only");
#endif
}

QTEST_MAIN(TestStartup)
#include "tst_app_startup.moc"
