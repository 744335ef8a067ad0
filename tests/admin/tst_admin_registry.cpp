/*
 * Drives the company-definition and user windows with simulated clicks and keystrokes over a
 * freshly installed registry and database folder. It then checks the outcome by reading committed
 * rows through a separate connection and by listing the folder's database files. Each test builds
 * its own Registry, which installs the account, points the program fixture at the installed folder
 * and opens the data module on the registry, so no state carries between tests. Input goes to
 * whichever widget holds focus, so tests rely on the editor moving focus in the expected order
 * after Enter. ScopedMessageResponder captures the message boxes raised while it lives, and a
 * fixed clock makes generated database names predictable.
 */
#include "CommittedReads.h"
#include "LoginFixture.h"
#include "ModalDriver.h"

#include "admin/TFrm_Firma_Tanimlari.h"
#include "admin/TFrm_Kullanici.h"
#include "admin/UnregisteredDatabasesDialog.h"
#include "admin/UserRightsBoxes.h"
#include "app/LoginCheck.h"
#include "data/TFrm_DataModule_Firma.h"
#include "ui/DatasetTableModel.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The one account every Registry installs; tests reuse its company code, user name and password to
// provoke clashes and to log in again.
const InstallationAccount account{u"ACME"_s, u"KASA"_s, u"sifre12"_s};
// Fixed moment handed to windows through setClock; the tests expect new database names built from
// its year followed by its hour, minute and second, with month and day absent from the name.
const QDateTime addedAt(QDate(2024, 6, 3), QTime(14, 5, 33));

// An installation, the program folder naming it, and the registry module
// opened on it as the login leaves it.
struct Registry
{
    // Members are constructed before this body runs, so the installation itself happens here; it
    // must come before the program fixture is pointed at the folder and before the module opens
    // the registry file the install created.
    Registry()
    {
        result = folder.install(account);
        program.setDatabaseFolder(folder.folder());
        module.openDatabase(folder.registry());
    }

    // Opens its own connection and transaction on every call, so it sees only what the windows
    // have committed and never the module's pending edits; the query's single value is returned as
    // a number.
    qint64 committed(const QString &sql) const
    {
        fb::Database database;
        database.setParams({folder.registry(), connectionUser, connectionPassword});
        database.open();
        fb::Transaction transaction(database);
        return fb::Query::scalar(transaction, sql, {}).toLongLong();
    }

    // Same as committed but returns the value as text, used for string columns and for the comma-
    // or bar-joined lists built in SQL.
    QString committedText(const QString &sql) const
    {
        fb::Database database;
        database.setParams({folder.registry(), connectionUser, connectionPassword});
        database.open();
        fb::Transaction transaction(database);
        return fb::Query::scalar(transaction, sql, {}).toString();
    }

    // Runs a setup statement, such as granting or removing rights, before any window is opened on
    // the registry.
    void execute(const QString &sql) const
    {
        CommittedReads::execute({folder.registry(), connectionUser, connectionPassword}, sql);
    }

    // Lists only *.fdb files, sorted by name, so comparing a before and after list detects any
    // created database; without QDir::CaseSensitive the pattern also matches names ending in .FDB
    // or .Fdb.
    QStringList databaseFiles() const
    {
        return QDir(folder.folder()).entryList({u"*.fdb"_s}, QDir::Files, QDir::Name);
    }

    // The installed folder, its registry file and its template database, which the other members
    // and tests locate through it.
    InstalledFolder folder;
    ProgramFolderFixture program;
    // What the install reported, read later for the template database path and for the installed
    // company's DATA_YOL.
    InstallationResult result;
    // The data module the windows edit; its tables show pending rows and deletions that committed
    // reads do not see until a save.
    TFrm_DataModule_Firma module{connectionUser, connectionPassword};
};

// Waits until the window is active so that key clicks sent to the focus widget land in it; a
// failed QVERIFY inside a helper marks the test failed but returns only from the helper.
template<typename Window>
void showActive(Window &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Fails the test if the button is missing or disabled, so a command the window has switched off
// cannot be clicked by accident; tests that deliberately click a disabled button call
// QTest::mouseClick directly.
void click(QPushButton *button)
{
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types into whatever has focus rather than a named widget, so the test follows the focus path the
// window sets up and fails if nothing has focus.
void type(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

// Sends Return to the focused widget, which the editors use to move to their next row.
void pressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Keeps only the texts of the captured messages, in the order they were raised, so an empty list
// means no box was shown.
QStringList texts(const ScopedMessageResponder &messages)
{
    QStringList shown;
    for (const MessageRequest &request : messages.requests())
        shown << request.text;
    return shown;
}

// Any kind other than "firma" yields the user window.
std::unique_ptr<RegistryEditWindow> openWindow(const QString &kind, TFrm_DataModule_Firma &module)
{
    if (kind == u"firma"_s)
        return std::make_unique<TFrm_Firma_Tanimlari>(module);
    return std::make_unique<TFrm_Kullanici>(module);
}

// The captions each window's list tab offers, in the order enabledListCommands reports them.
QStringList listCommands(const QString &kind)
{
    if (kind == u"firma"_s)
        return {u"Firma Ekle"_s, u"Firma Değiştir"_s, u"Kayıtsız veri tabanları"_s, u"Kapat"_s};
    return {u"Kullanıcı Ekle"_s, u"Kullanıcı Değiştir"_s, u"Kullanıcı Sil"_s, u"Kapat"_s};
}

// Reports the enabled captions plus "liste" when the grid itself is enabled, so one comparison
// covers the whole browsing tab; an empty result means every list command and the list are
// disabled.
QStringList enabledListCommands(const RegistryEditWindow &window, const QString &kind)
{
    QStringList enabled;
    for (const QString &caption : listCommands(kind)) {
        if (window.button(caption)->isEnabled())
            enabled << caption;
    }
    if (window.list()->isEnabled())
        enabled << u"liste"_s;
    return enabled;
}

// The user's name, then Enter, then the password, as the editor takes them.
void typeUser(const QString &name, const QString &password)
{
    type(name);
    pressEnter();
    type(password);
}

using Right = UserRights::Right;
using RightFlags = QList<bool>; // Ekle, Değiştir, Sil, İncele, Yönetici

// Reads the check boxes in UserRights::allRights order, which the tests take to match the order
// noted beside RightFlags.
RightFlags shownRights(const TFrm_Kullanici &window)
{
    RightFlags shown;
    for (const Right right : UserRights::allRights)
        shown << window.rights()->box(right)->isChecked();
    return shown;
}

// Joins the five rights columns with commas in one query, giving text such as
// "True,True,False,True,False", which is compared with flagsText output, so the stored values must
// use the same spelling.
QString storedRights(const Registry &registry, const QString &userName)
{
    return registry.committedText(u"SELECT EKLE || ',' || DEGISTIR || ',' || SIL || ',' || INCELE || ',' || "
                                  "YONETICI FROM KULLANICI WHERE KULLANICI_ADI = '"_s
                                  + userName + u"'"_s);
}

// Gives the same text storedRights yields; for example {true, false} becomes "True,False".
QString flagsText(const RightFlags &flags)
{
    QStringList texts;
    for (const bool flag : flags)
        texts << (flag ? u"True"_s : u"False"_s);
    return texts.join(u',');
}

// Copies `source` into the database folder under `name`.
void placeFile(const Registry &registry, const QString &source, const QString &name)
{
    // QFile::copy does not overwrite an existing file, so each name placed here must be new in the
    // folder.
    QVERIFY(QFile::copy(source, QDir(registry.folder.folder()).filePath(name)));
}

} // namespace

// The company and user windows over a real registry and database folder.
class TstAdminRegistry : public QObject
{
    Q_OBJECT

private slots:
    void newCompanyGetsTemplateCopyNamedAfterMoment();
    // Each _data slot supplies the rows for the slot of the same name that follows it.
    void takenNameMovesToNextFreeSecond_data();
    void takenNameMovesToNextFreeSecond();
    void failedDatabaseSavesNothing_data();
    void failedDatabaseSavesNothing();
    void emptyCodeIsRefusedThenOneFileIsMade();
    void vazgecLeavesNoRowAndNoFile();
    void changingKeepsDatabase();
    void escapeWhileAddingAsksAndSaves();

    void newUserLogsInCaseSensitively();
    void changingWithoutPasswordKeepsIt();
    void newUserNeedsNameAndPassword_data();
    void newUserNeedsNameAndPassword();
    void oneUserAlwaysRemains();
    void deletedUserReturnsWithVazgec();

    void listWaitsWhileRowIsEdited_data();
    void listWaitsWhileRowIsEdited();
    void secondFirmaEkleMakesNoEmptyCompany();
    void kullaniciDegistirDuringEditStoresNoPlainPassword();
    void plainPasswordOfOlderInstallationIsStoredHashed();
    void sharedCodeOrNameIsRefused_data();
    void sharedCodeOrNameIsRefused();

    void rightsAreSavedAndReadBack_data();
    void rightsAreSavedAndReadBack();
    void lastAdministratorRemains_data();
    void lastAdministratorRemains();

    void unregisteredCompanyIsAttachedUnderNewCode();
    void unregisteredListWaitsForLocalFolder();
};

// Adding a company copies the template into the folder under a clock-derived name and stores that
// name in DATA_YOL.
void TstAdminRegistry::newCompanyGetsTemplateCopyNamedAfterMoment()
{
    Registry registry;
    TFrm_Firma_Tanimlari window(registry.module);
    window.setClock([] { return addedAt; });
    showActive(window);
    // Count taken before the add so the check after saving can expect exactly one more company.
    const int companies = int(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s));

    click(window.button(u"Firma Ekle"_s));
    // The add command switches to the second tab, disables Kapat and starts the editor on the
    // FIRMA_KODU row; Enter then moves on to the title row.
    QCOMPARE(window.tabs()->currentIndex(), 1);
    QVERIFY(!window.button(u"Kapat"_s)->isEnabled());
    QCOMPARE(window.editor()->currentKey(), u"FIRMA_KODU"_s);
    type(u"YENI"_s);
    pressEnter();
    type(u"YENI TICARET"_s);
    // Created only after typing, so it captures only what Kaydet raises.
    ScopedMessageResponder messages;
    click(window.button(u"Kaydet"_s));

    QCOMPARE(texts(messages), QStringList());
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s), companies + 1);
    QCOMPARE(registry.committedText(u"SELECT DATA_YOL FROM FIRMA_TANIM WHERE FIRMA_KODU = 'YENI'"_s),
             u"2024_14_05_33"_s);
    QCOMPARE(registry.committedText(u"SELECT UNVANI FROM FIRMA_TANIM WHERE FIRMA_KODU = 'YENI'"_s),
             u"YENI TICARET"_s);
    const QString created = DatabasePaths::companyDatabase(registry.folder.folder(), u"2024_14_05_33"_s);
    QVERIFY(QFileInfo::exists(created));
    // A size equal to the template's is taken as evidence that the file is a copy of it.
    QCOMPARE(QFileInfo(created).size(), QFileInfo(registry.result.templateDatabase).size());
    // The new company's database opens as a company database.
    fb::Database database;
    database.setParams({created, connectionUser, connectionPassword});
    database.open();
    // After saving, the window is back on the first tab with the editing controls disabled and
    // Kapat available again.
    QCOMPARE(window.tabs()->currentIndex(), 0);
    QVERIFY(!window.button(u"Kaydet"_s)->isEnabled());
    QVERIFY(!window.button(u"Vazgeç"_s)->isEnabled());
    QVERIFY(!window.editor()->isEnabled());
    QVERIFY(window.button(u"Kapat"_s)->isEnabled());
}

// Each row names files already in the folder; a file for second 33 counts as taken whatever the
// case of its extension, so the new name moves to 34, and with 33 and 34 taken it moves to 35.
void TstAdminRegistry::takenNameMovesToNextFreeSecond_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");

    QTest::newRow("same spelling") << QStringList{u"2024_14_05_33.Fdb"_s} << u"2024_14_05_34"_s;
    QTest::newRow("other letter case") << QStringList{u"2024_14_05_33.FDB"_s} << u"2024_14_05_34"_s;
    QTest::newRow("two seconds taken") << QStringList{u"2024_14_05_33.fdb"_s, u"2024_14_05_34.FDB"_s}
                                       << u"2024_14_05_35"_s;
}

void TstAdminRegistry::takenNameMovesToNextFreeSecond()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    Registry registry;
    // Marker content written so the check after saving can prove the taken files were left
    // untouched.
    for (const QString &name : present) {
        QFile file(QDir(registry.folder.folder()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("another company");
    }
    TFrm_Firma_Tanimlari window(registry.module);
    window.setClock([] { return addedAt; });
    showActive(window);
    click(window.button(u"Firma Ekle"_s));
    type(u"YENI"_s);
    ScopedMessageResponder messages;
    click(window.button(u"Kaydet"_s));

    QCOMPARE(texts(messages), QStringList());
    QCOMPARE(registry.committedText(u"SELECT DATA_YOL FROM FIRMA_TANIM WHERE FIRMA_KODU = 'YENI'"_s), expected);
    // Every file that was already present must still hold its marker text, so none was overwritten
    // by the new company's copy.
    for (const QString &name : present) {
        QFile file(QDir(registry.folder.folder()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("another company"));
    }
}

// Three ways the template copy can fail; reason is a fragment the single warning must contain.
void TstAdminRegistry::failedDatabaseSavesNothing_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");

    QTest::newRow("template missing") << u"missing"_s << u"Boş veri tabanı bulunamadı"_s;
    QTest::newRow("template unreadable") << u"unreadable"_s << u"kopyalanamadı"_s;
    // The template lies under the folder, but only the server may read it,
    // and no server answers at that address.
    QTest::newRow("server folder out of reach") << u"server"_s << u"Boş veri tabanı okunamadı"_s;
}

void TstAdminRegistry::failedDatabaseSavesNothing()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    Registry registry;
    const QString templatePath = registry.result.templateDatabase;
    if (failure == u"missing"_s) {
        // Removing the template leaves the window nothing to copy.
        QVERIFY(QFile::remove(templatePath));
    } else if (failure == u"unreadable"_s) {
        // A folder where the file should be: it exists, but cannot be copied.
        QVERIFY(QFile::remove(templatePath));
        QVERIFY(QDir().mkpath(templatePath));
    } else {
        // Only the program fixture's folder becomes a server path; the module stays open on the
        // local registry, so the company row could still be written if the window did not stop.
        registry.program.setDatabaseFolder(u"127.0.0.1/1:"_s + registry.folder.folder());
    }
    // Taken after the failure is arranged, so a removed template or a created folder is already
    // part of the baseline.
    const QStringList filesBefore = registry.databaseFiles();
    const qint64 companies = registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s);

    TFrm_Firma_Tanimlari window(registry.module);
    window.setClock([] { return addedAt; });
    showActive(window);
    click(window.button(u"Firma Ekle"_s));
    type(u"YENI"_s);
    ScopedMessageResponder messages;
    click(window.button(u"Kaydet"_s));

    // Exactly one warning, naming the cause and saying the company was not saved; nothing is
    // committed, no file remains, and the window stays in Adding with Kaydet enabled so the user
    // can retry or cancel.
    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().first().caption, u"Uyarı"_s);
    QVERIFY2(messages.requests().first().text.contains(reason), qPrintable(messages.requests().first().text));
    QVERIFY(messages.requests().first().text.contains(u"firma kaydedilmedi"_s));
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s), companies);
    QCOMPARE(registry.databaseFiles(), filesBefore);
    QCOMPARE(window.mode(), RegistryEditWindow::Mode::Adding);
    QVERIFY(window.button(u"Kaydet"_s)->isEnabled());

    click(window.button(u"Vazgeç"_s));
    // Vazgeç drops the pending row, so the module's table matches the committed count again.
    QCOMPARE(registry.module.Tbl_Firma_Tanim.recordCount(), int(companies));
}

void TstAdminRegistry::emptyCodeIsRefusedThenOneFileIsMade()
{
    Registry registry;
    const QStringList filesBefore = registry.databaseFiles();
    TFrm_Firma_Tanimlari window(registry.module);
    window.setClock([] { return addedAt; });
    showActive(window);
    click(window.button(u"Firma Ekle"_s));
    {
        ScopedMessageResponder messages;
        click(window.button(u"Kaydet"_s));
        QCOMPARE(texts(messages), QStringList{u"Firma kodu boş bırakılamaz. Lütfen firma kodu giriniz."_s});
        QCOMPARE(messages.requests().first().caption, u"Bilgi"_s);
    }
    // The refused save creates no file and returns focus to FIRMA_KODU, so the code can be typed
    // straight away.
    QCOMPARE(registry.databaseFiles(), filesBefore);
    QCOMPARE(window.mode(), RegistryEditWindow::Mode::Adding);
    QCOMPARE(window.editor()->currentKey(), u"FIRMA_KODU"_s);
    type(u"YENI"_s);
    click(window.button(u"Kaydet"_s));
    // Exactly one more file proves the refused attempt left nothing behind.
    QCOMPARE(registry.databaseFiles().size(), filesBefore.size() + 1);
    QCOMPARE(window.mode(), RegistryEditWindow::Mode::Browsing);
}

void TstAdminRegistry::vazgecLeavesNoRowAndNoFile()
{
    Registry registry;
    const QStringList filesBefore = registry.databaseFiles();
    TFrm_Firma_Tanimlari window(registry.module);
    showActive(window);
    click(window.button(u"Firma Ekle"_s));
    type(u"YENI"_s);
    click(window.button(u"Vazgeç"_s));
    // Both the module's table and the committed rows still hold only the installed company.
    QCOMPARE(registry.module.Tbl_Firma_Tanim.recordCount(), 1);
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s), 1);
    QCOMPARE(registry.databaseFiles(), filesBefore);
    QCOMPARE(window.tabs()->currentIndex(), 0);
    QVERIFY(!window.button(u"Vazgeç"_s)->isEnabled());
}

// Changing a company's title keeps its DATA_YOL as the install set it and creates no file.
void TstAdminRegistry::changingKeepsDatabase()
{
    Registry registry;
    const QStringList filesBefore = registry.databaseFiles();
    TFrm_Firma_Tanimlari window(registry.module);
    showActive(window);
    click(window.button(u"Firma Değiştir"_s));
    QCOMPARE(window.editor()->currentKey(), u"FIRMA_KODU"_s);
    // Enter leaves the code as it is and moves to the title row, where the new title is typed.
    pressEnter();
    type(u"ACME TICARET"_s);
    click(window.button(u"Kaydet"_s));
    // The query has no WHERE clause because the registry holds only the installed company.
    QCOMPARE(registry.committedText(u"SELECT UNVANI FROM FIRMA_TANIM"_s), u"ACME TICARET"_s);
    QCOMPARE(registry.committedText(u"SELECT DATA_YOL FROM FIRMA_TANIM"_s), registry.result.dataYol);
    QCOMPARE(registry.databaseFiles(), filesBefore);
}

void TstAdminRegistry::escapeWhileAddingAsksAndSaves()
{
    Registry registry;
    TFrm_Firma_Tanimlari window(registry.module);
    window.setClock([] { return addedAt; });
    showActive(window);
    click(window.button(u"Firma Ekle"_s));
    type(u"YENI"_s);
    pressEnter();
    // Yes answers the confirmation that Escape raises, so the pending company is saved before the
    // window closes.
    ScopedMessageResponder messages(QMessageBox::Yes);
    // Escape where no editor takes it.
    QTest::keyClick(window.tabs()->tabBar(), Qt::Key_Escape);
    QCOMPARE(texts(messages), QStringList{u"Yaptığınız değişiklikleri kaydetmek istiyor musunuz?"_s});
    QCOMPARE(messages.requests().first().caption, u"Onay"_s);
    // The window closes and the company is committed under the clock-derived name.
    QVERIFY(!window.isVisible());
    QCOMPARE(registry.committedText(u"SELECT DATA_YOL FROM FIRMA_TANIM WHERE FIRMA_KODU = 'YENI'"_s),
             u"2024_14_05_33"_s);
}

// A new user's password is stored hashed, the user starts without the administrator right, and
// login compares the password with its exact case.
void TstAdminRegistry::newUserLogsInCaseSensitively()
{
    Registry registry;
    TFrm_Kullanici window(registry.module);
    showActive(window);
    click(window.button(u"Kullanıcı Ekle"_s));
    QCOMPARE(window.editor()->currentKey(), u"KULLANICI_ADI"_s);
    type(u"AYSE"_s);
    pressEnter();
    QCOMPARE(window.editor()->currentKey(), u"SIFRE"_s);
    type(u"Gizli99"_s);
    click(window.button(u"Kaydet"_s));

    const QString stored = registry.folder.storedPassword(u"AYSE"_s);
    QVERIFY(PasswordHash::isHash(stored));
    QCOMPARE(registry.committedText(u"SELECT YONETICI FROM KULLANICI WHERE KULLANICI_ADI = 'AYSE'"_s), u"False"_s);
    // The list never shows the stored form.
    const DataGrid *list = window.list();
    const int passwordColumn = list->columnOf(u"SIFRE"_s);
    const DatasetTableModel *model = list->datasetModel();
    // Two rows, the installed user and the new one; every password cell shows the fixed mask
    // whatever is stored.
    QCOMPARE(model->rowCount(), 2);
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->index(row, passwordColumn).data().toString(), u"********"_s);

    // A fresh module stands for the next program start, so the login check reads only committed
    // rows.
    TFrm_DataModule_Firma nextStart(connectionUser, connectionPassword);
    nextStart.openDatabase(registry.folder.registry());
    QCOMPARE(LoginCheck::run(nextStart, account.companyCode, u"AYSE"_s, u"Gizli99"_s), LoginCheck::Result::Accepted);
    QCOMPARE(LoginCheck::run(nextStart, account.companyCode, u"AYSE"_s, u"GIZLI99"_s),
             LoginCheck::Result::WrongPassword);
}

void TstAdminRegistry::changingWithoutPasswordKeepsIt()
{
    Registry registry;
    const QString before = registry.folder.storedPassword(account.userName);
    TFrm_Kullanici window(registry.module);
    showActive(window);
    click(window.button(u"Kullanıcı Değiştir"_s));
    // The typed text becomes the user's whole name, since the stored password is looked up under
    // KASA2 afterwards.
    type(u"KASA2"_s);
    pressEnter(); // over the password row without typing
    pressEnter();
    click(window.button(u"Kaydet"_s));
    // Passing the password row without typing keeps the stored value exactly as it was.
    QCOMPARE(registry.folder.storedPassword(u"KASA2"_s), before);

    // A second change on the same user: Enter skips the name and the typed password replaces the
    // old one, so only the new password logs in.
    click(window.button(u"Kullanıcı Değiştir"_s));
    pressEnter();
    type(u"yeni55"_s);
    click(window.button(u"Kaydet"_s));
    TFrm_DataModule_Firma nextStart(connectionUser, connectionPassword);
    nextStart.openDatabase(registry.folder.registry());
    QCOMPARE(LoginCheck::run(nextStart, account.companyCode, u"KASA2"_s, u"yeni55"_s), LoginCheck::Result::Accepted);
    QCOMPARE(LoginCheck::run(nextStart, account.companyCode, u"KASA2"_s, account.password),
             LoginCheck::Result::WrongPassword);
}

void TstAdminRegistry::newUserNeedsNameAndPassword_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");

    QTest::newRow("no password") << u"AYSE"_s << QString();
    QTest::newRow("no name") << QString() << u"Gizli99"_s;
    QTest::newRow("neither") << QString() << QString();
}

void TstAdminRegistry::newUserNeedsNameAndPassword()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    Registry registry;
    TFrm_Kullanici window(registry.module);
    showActive(window);
    click(window.button(u"Kullanıcı Ekle"_s));
    // Enter is pressed even when the name is skipped, so the password always goes to the password
    // row.
    if (!name.isEmpty())
        type(name);
    pressEnter();
    if (!password.isEmpty())
        type(password);
    ScopedMessageResponder messages;
    click(window.button(u"Kaydet"_s));
    // The comparison is exact, including the double space inside the message.
    QCOMPARE(texts(messages), QStringList{u"Kullanıcı Adı ve Şifre  Boş Bırakılamaz !"_s});
    QCOMPARE(window.mode(), RegistryEditWindow::Mode::Adding);
    // After the refusal the window keeps adding, focus returns to the name row and only the
    // installed user is committed.
    QCOMPARE(window.editor()->currentKey(), u"KULLANICI_ADI"_s);
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM KULLANICI"_s), 1);
}

void TstAdminRegistry::oneUserAlwaysRemains()
{
    Registry registry;
    TFrm_Kullanici window(registry.module);
    showActive(window);
    // Yes would answer any confirmation, so the refusal shown proves deletion is blocked while
    // only one user exists.
    ScopedMessageResponder messages(QMessageBox::Yes);
    click(window.button(u"Kullanıcı Sil"_s));
    QCOMPARE(texts(messages), QStringList{u"Tek Kullanıcıda Silme İşlemi Yapılamaz !"_s});
    QCOMPARE(registry.module.Tbl_Kullanici.recordCount(), 1);
}

void TstAdminRegistry::deletedUserReturnsWithVazgec()
{
    Registry registry;
    registry.folder.addUser(u"AYSE"_s, PasswordHash::hash(u"x1"_s));
    // The installation's administrator may go while another one remains.
    registry.execute(u"UPDATE KULLANICI SET YONETICI = 'True'"_s);
    TFrm_Kullanici window(registry.module);
    showActive(window);
    {
        ScopedMessageResponder messages(QMessageBox::Yes);
        click(window.button(u"Kullanıcı Sil"_s));
        QCOMPARE(texts(messages), QStringList{u"Kullanıcı kaydını silmek istiyor musunuz ?"_s});
        QCOMPARE(messages.requests().first().icon, QMessageBox::Warning);
    }
    // The deletion shows at once in the module's table but is not committed.
    QCOMPARE(registry.module.Tbl_Kullanici.recordCount(), 1);
    // Starting an add and cancelling it discards the pending deletion too, so both users are back
    // in the table and in the committed rows.
    click(window.button(u"Kullanıcı Ekle"_s));
    click(window.button(u"Vazgeç"_s));
    QCOMPARE(registry.module.Tbl_Kullanici.recordCount(), 2);
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM KULLANICI"_s), 2);
}

void TstAdminRegistry::listWaitsWhileRowIsEdited_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");

    // Each row opens an edit with one command and ends it with another, covering both windows and
    // both ways of ending.
    QTest::newRow("company added, cancelled") << u"firma"_s << u"Firma Ekle"_s << u"Vazgeç"_s;
    QTest::newRow("company changed, saved") << u"firma"_s << u"Firma Değiştir"_s << u"Kaydet"_s;
    QTest::newRow("user added, cancelled") << u"kullanici"_s << u"Kullanıcı Ekle"_s << u"Vazgeç"_s;
    QTest::newRow("user changed, saved") << u"kullanici"_s << u"Kullanıcı Değiştir"_s << u"Kaydet"_s;
}

void TstAdminRegistry::listWaitsWhileRowIsEdited()
{
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QFETCH(QString, end);
    Registry registry;
    const auto window = openWindow(kind, registry.module);
    showActive(*window);
    // While browsing, every list command and the list itself are enabled.
    QStringList browsing = listCommands(kind) << u"liste"_s;
    QCOMPARE(enabledListCommands(*window, kind), browsing);

    click(window->button(start));
    // Once an edit starts, none of them are, even with the list tab brought back into view.
    QCOMPARE(enabledListCommands(*window, kind), QStringList());
    // The tab stays reachable, its commands do not.
    window->tabs()->setCurrentIndex(0);
    QCOMPARE(enabledListCommands(*window, kind), QStringList());

    ScopedMessageResponder messages;
    click(window->button(end));
    QCOMPARE(texts(messages), QStringList());
    QCOMPARE(window->mode(), RegistryEditWindow::Mode::Browsing);
    // Ending the edit restores exactly the browsing set, with no message shown.
    QCOMPARE(enabledListCommands(*window, kind), browsing);
}

void TstAdminRegistry::secondFirmaEkleMakesNoEmptyCompany()
{
    Registry registry;
    TFrm_Firma_Tanimlari window(registry.module);
    window.setClock([] { return addedAt; });
    showActive(window);
    click(window.button(u"Firma Ekle"_s));
    type(u"YENI"_s);
    // Back on the list tab mid-add; the two clicks use QTest::mouseClick directly because click
    // would fail on a disabled button.
    window.tabs()->setCurrentIndex(0);
    QTest::mouseClick(window.button(u"Firma Ekle"_s), Qt::LeftButton);
    QTest::mouseClick(window.button(u"Firma Ekle"_s), Qt::LeftButton);
    window.tabs()->setCurrentIndex(1);
    // The window is still adding the same row, not a second blank one.
    QCOMPARE(window.mode(), RegistryEditWindow::Mode::Adding);
    click(window.button(u"Kaydet"_s));

    // Exactly one new company, no row without a DATA_YOL, and the typed code carries the
    // clock-derived name.
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s), 2);
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM WHERE DATA_YOL IS NULL OR DATA_YOL = ''"_s), 0);
    QCOMPARE(registry.committedText(u"SELECT DATA_YOL FROM FIRMA_TANIM WHERE FIRMA_KODU = 'YENI'"_s),
             u"2024_14_05_33"_s);
}

void TstAdminRegistry::kullaniciDegistirDuringEditStoresNoPlainPassword()
{
    Registry registry;
    TFrm_Kullanici window(registry.module);
    showActive(window);
    click(window.button(u"Kullanıcı Ekle"_s));
    typeUser(u"AYSE"_s, u"Gizli99"_s);
    window.tabs()->setCurrentIndex(0);
    // Clicked directly mid-add; the save that follows must still store a hash that verifies
    // against the typed password.
    QTest::mouseClick(window.button(u"Kullanıcı Değiştir"_s), Qt::LeftButton);
    window.tabs()->setCurrentIndex(1);
    click(window.button(u"Kaydet"_s));

    const QString stored = registry.folder.storedPassword(u"AYSE"_s);
    QVERIFY2(PasswordHash::isHash(stored), qPrintable(stored));
    QVERIFY(PasswordHash::verify(u"Gizli99"_s, stored));
}

void TstAdminRegistry::plainPasswordOfOlderInstallationIsStoredHashed()
{
    Registry registry;
    // A raw password passed to addUser stands for an older installation that kept passwords as
    // plain text.
    registry.folder.addUser(u"ESKI"_s, u"duz123"_s);
    TFrm_Kullanici window(registry.module);
    showActive(window);
    // Clicking the second row's name cell in the middle band makes the added user the current row.
    QTableView *list = window.list()->bandView(DataGridColumn::Band::Middle);
    const QModelIndex second = list->model()->index(1, window.list()->columnOf(u"KULLANICI_ADI"_s));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    click(window.button(u"Kullanıcı Değiştir"_s));
    QTest::mouseClick(window.rights()->box(Right::Sil), Qt::LeftButton); // a change that leaves the password be
    click(window.button(u"Kaydet"_s));

    // Any save of the row rewrites the plain password as a hash that still verifies against the
    // old text.
    const QString stored = registry.folder.storedPassword(u"ESKI"_s);
    QVERIFY2(PasswordHash::isHash(stored), qPrintable(stored));
    QVERIFY(PasswordHash::verify(u"duz123"_s, stored));
}

void TstAdminRegistry::sharedCodeOrNameIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed"); // empty: the row is saved as it is
    QTest::addColumn<QString>("refusal"); // empty: saved

    // Uniqueness is checked with exact case: a code or name differing only in letter case is
    // saved, as the rows with an empty refusal show.
    const QString codeTaken = u"Bu firma kodu zaten kullanılıyor."_s;
    const QString nameTaken = u"Bu kullanıcı adı zaten kullanılıyor."_s;
    QTest::newRow("new company, taken code") << u"firma"_s << u"Firma Ekle"_s << account.companyCode << codeTaken;
    QTest::newRow("new company, code in other letter case") << u"firma"_s << u"Firma Ekle"_s << u"Acme"_s
                                                             << QString();
    QTest::newRow("company renamed to another's code") << u"firma"_s << u"Firma Değiştir"_s << u"BETA"_s
                                                        << codeTaken;
    QTest::newRow("company keeping its own code") << u"firma"_s << u"Firma Değiştir"_s << QString() << QString();
    QTest::newRow("new user, taken name") << u"kullanici"_s << u"Kullanıcı Ekle"_s << account.userName << nameTaken;
    QTest::newRow("new user, name in other letter case") << u"kullanici"_s << u"Kullanıcı Ekle"_s << u"Kasa"_s
                                                          << QString();
    QTest::newRow("user renamed to another's name") << u"kullanici"_s << u"Kullanıcı Değiştir"_s << u"AYSE"_s
                                                     << nameTaken;
    QTest::newRow("user keeping its own name") << u"kullanici"_s << u"Kullanıcı Değiştir"_s << QString()
                                                << QString();
}

void TstAdminRegistry::sharedCodeOrNameIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    Registry registry;
    // The second company and second user give a rename something to clash with.
    registry.folder.addCompany(u"BETA"_s, u"beta"_s);
    registry.folder.addUser(u"AYSE"_s, PasswordHash::hash(u"x1"_s));
    const bool company = kind == u"firma"_s;
    const QString table = company ? u"FIRMA_TANIM"_s : u"KULLANICI"_s;
    const QString column = company ? u"FIRMA_KODU"_s : u"KULLANICI_ADI"_s;
    // Builds a bar-joined list of the key column in ID order, so an added row must appear at the
    // end and a refused save must leave the list unchanged.
    const QString namesInOrder = u"SELECT LIST("_s + column + u", '|') FROM (SELECT "_s + column + u" FROM "_s
                                 + table + u" ORDER BY ID)"_s;
    const QString before = registry.committedText(namesInOrder);
    const QStringList filesBefore = registry.databaseFiles();
    const auto window = openWindow(kind, registry.module);
    // Only the company window takes a clock.
    if (company)
        static_cast<TFrm_Firma_Tanimlari &>(*window).setClock([] { return addedAt; });
    showActive(*window);
    click(window->button(start));
    // With nothing typed the row is saved as it is; a new user also gets a password, so the save
    // meets the clash rather than the empty-password refusal.
    if (!typed.isEmpty()) {
        type(typed);
        if (!company && start == u"Kullanıcı Ekle"_s) {
            pressEnter();
            type(u"Gizli99"_s);
        }
    }
    ScopedMessageResponder messages;
    click(window->button(u"Kaydet"_s));

    const QString after = registry.committedText(namesInOrder);
    if (refusal.isEmpty()) {
        QCOMPARE(texts(messages), QStringList());
        QCOMPARE(window->mode(), RegistryEditWindow::Mode::Browsing);
        // After an add the typed key is appended after the existing ones; after a change with
        // nothing typed the list is unchanged.
        if (start.endsWith(u"Ekle"_s))
            QCOMPARE(after, before + u'|' + typed);
        else
            QCOMPARE(after, before);
        return;
    }
    // A refusal is a single warning; the window keeps editing with Kaydet enabled and focus on the
    // key column, and nothing is stored or created.
    QCOMPARE(texts(messages), QStringList{refusal});
    QCOMPARE(messages.requests().first().caption, u"Uyarı"_s);
    QVERIFY(window->mode() != RegistryEditWindow::Mode::Browsing);
    QVERIFY(window->button(u"Kaydet"_s)->isEnabled());
    QCOMPARE(window->editor()->currentKey(), column);
    QCOMPARE(after, before);
    QCOMPARE(registry.databaseFiles(), filesBefore);
}

void TstAdminRegistry::rightsAreSavedAndReadBack_data()
{
    QTest::addColumn<RightFlags>("chosen");

    // Flags follow allRights order; the first row equals the defaults a new user starts with.
    QTest::newRow("as a new user starts") << RightFlags{true, true, false, true, false};
    QTest::newRow("everything") << RightFlags{true, true, true, true, true};
    QTest::newRow("nothing") << RightFlags{false, false, false, false, false};
    QTest::newRow("delete and administer only") << RightFlags{false, false, true, false, true};
}

void TstAdminRegistry::rightsAreSavedAndReadBack()
{
    QFETCH(RightFlags, chosen);
    Registry registry;
    TFrm_Kullanici window(registry.module);
    showActive(window);
    // While browsing, the rights boxes are disabled, so they cannot be changed outside an edit.
    for (const Right right : UserRights::allRights)
        QVERIFY(!window.rights()->box(right)->isEnabled());

    click(window.button(u"Kullanıcı Ekle"_s));
    const RightFlags defaults{true, true, false, true, false};
    QCOMPARE(shownRights(window), defaults);
    typeUser(u"AYSE"_s, u"Gizli99"_s);
    // Only boxes that differ from the defaults are clicked, since each click toggles a box.
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        QCheckBox *box = window.rights()->box(UserRights::allRights[i]);
        QVERIFY(box->isEnabled());
        if (chosen.at(i) != defaults.at(i))
            QTest::mouseClick(box, Qt::LeftButton);
    }
    QCOMPARE(shownRights(window), chosen);
    click(window.button(u"Kaydet"_s));
    QCOMPARE(storedRights(registry, u"AYSE"_s), flagsText(chosen));

    // Read back: the list shows the first user again; the next row is the new one.
    for (const Right right : UserRights::allRights)
        QVERIFY(!window.rights()->box(right)->isEnabled());
    // After saving, the list tab is shown again.
    QCOMPARE(window.tabs()->currentIndex(), 0);
    QTableView *list = window.list()->bandView(DataGridColumn::Band::Middle);
    const QModelIndex second = list->model()->index(1, window.list()->columnOf(u"KULLANICI_ADI"_s));
    // Selecting the second row makes the new user current, and the boxes show that row's stored
    // rights.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    QCOMPARE(registry.module.Tbl_Kullanici.text(u"KULLANICI_ADI"_s), u"AYSE"_s);
    QCOMPARE(shownRights(window), chosen);
    const int administratorColumn = window.list()->columnOf(u"YONETICI"_s);
    QVERIFY(administratorColumn >= 0);
    // The grid shows the administrator flag as Evet or Hayır, not as the stored True or False.
    QCOMPARE(window.list()->datasetModel()->index(1, administratorColumn).data().toString(),
             chosen.last() ? u"Evet"_s : u"Hayır"_s);
}

void TstAdminRegistry::lastAdministratorRemains_data()
{
    QTest::addColumn<QStringList>("administrators"); // of KASA (first row) and AYSE
    QTest::addColumn<QString>("action");             // on KASA: "demote", "delete", "take Ekle"
    QTest::addColumn<bool>("refused");

    // Only the last administrator losing that right is refused; losing another right, or having no
    // administrator at all, is allowed.
    QTest::newRow("last administrator demoted") << QStringList{u"KASA"_s} << u"demote"_s << true;
    QTest::newRow("last administrator deleted") << QStringList{u"KASA"_s} << u"delete"_s << true;
    QTest::newRow("last administrator keeps the right, loses another")
        << QStringList{u"KASA"_s} << u"take Ekle"_s << false;
    QTest::newRow("one of two administrators demoted") << QStringList{u"KASA"_s, u"AYSE"_s} << u"demote"_s << false;
    QTest::newRow("one of two administrators deleted") << QStringList{u"KASA"_s, u"AYSE"_s} << u"delete"_s << false;
    QTest::newRow("no administrator yet, user deleted") << QStringList() << u"delete"_s << false;
    QTest::newRow("no administrator yet, right taken") << QStringList() << u"take Ekle"_s << false;
}

void TstAdminRegistry::lastAdministratorRemains()
{
    QFETCH(QStringList, administrators);
    QFETCH(QString, action);
    QFETCH(bool, refused);
    Registry registry;
    registry.folder.addUser(u"AYSE"_s, PasswordHash::hash(u"x1"_s));
    // Every user gets all rights except administrator; the row's names are then made
    // administrators.
    registry.execute(
        u"UPDATE KULLANICI SET EKLE = 'True', DEGISTIR = 'True', SIL = 'True', INCELE = 'True', YONETICI = 'False'"_s);
    for (const QString &name : administrators)
        registry.execute(u"UPDATE KULLANICI SET YONETICI = 'True' WHERE KULLANICI_ADI = '"_s + name + u"'"_s);
    // Baseline of KASA's stored rights, used to show a refused change stored nothing and an
    // allowed one stored something.
    const QString rightsBefore = storedRights(registry, account.userName);
    TFrm_Kullanici window(registry.module);
    showActive(window);
    // KASA is the first row and current when the window opens, so every action applies to it.
    QCOMPARE(registry.module.Tbl_Kullanici.text(u"KULLANICI_ADI"_s), account.userName);

    ScopedMessageResponder messages(QMessageBox::Yes);
    if (action == u"delete"_s) {
        click(window.button(u"Kullanıcı Sil"_s));
    } else {
        click(window.button(u"Kullanıcı Değiştir"_s));
        // Demote unticks the administrator box; the other action unticks Ekle only.
        QTest::mouseClick(window.rights()->box(action == u"demote"_s ? Right::Yonetici : Right::Ekle),
                          Qt::LeftButton);
        click(window.button(u"Kaydet"_s));
    }

    const QString lastAdministrator = u"En az bir yönetici kalmalıdır."_s;
    if (refused) {
        QCOMPARE(texts(messages), QStringList{lastAdministrator});
        QCOMPARE(messages.requests().first().caption, u"Uyarı"_s);
        // A refused change leaves the window in Changing, and Vazgeç discards it; a refused delete
        // leaves nothing to cancel.
        if (action != u"delete"_s) {
            QCOMPARE(window.mode(), RegistryEditWindow::Mode::Changing);
            click(window.button(u"Vazgeç"_s));
        }
        // Both users remain and KASA's stored rights are unchanged.
        QCOMPARE(registry.module.Tbl_Kullanici.recordCount(), 2);
        QCOMPARE(storedRights(registry, account.userName), rightsBefore);
        return;
    }
    QVERIFY(!texts(messages).contains(lastAdministrator));
    if (action == u"delete"_s) {
        // The deletion is visible in the module's table at once.
        QCOMPARE(registry.module.Tbl_Kullanici.recordCount(), 1);
        // Made permanent by the next save.
        click(window.button(u"Kullanıcı Değiştir"_s));
        click(window.button(u"Kaydet"_s));
        QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM KULLANICI"_s), 1);
    } else {
        // An allowed change ends the edit and stores KASA's new rights.
        QCOMPARE(window.mode(), RegistryEditWindow::Mode::Browsing);
        QVERIFY(storedRights(registry, account.userName) != rightsBefore);
    }
}

void TstAdminRegistry::unregisteredCompanyIsAttachedUnderNewCode()
{
    Registry registry;
    InstalledFolder other; // a registry of its own, as a copy kept by a restore is
    other.install(account);
    // Two template copies under new names, a copy of another registry and a file that is not a
    // database are placed in the folder.
    placeFile(registry, registry.result.templateDatabase, u"2025_01_02_03.FDB"_s);
    placeFile(registry, registry.result.templateDatabase, u"2024_06_03_10_eski_20250101_101010.Fdb"_s);
    placeFile(registry, other.registry(), u"FIRMA_eski_20250101_101010.FDB"_s);
    {
        QFile notADatabase(QDir(registry.folder.folder()).filePath(u"BOZUK.fdb"_s));
        QVERIFY(notADatabase.open(QIODevice::WriteOnly));
        notADatabase.write("not a database");
    }
    TFrm_Firma_Tanimlari window(registry.module);
    showActive(window);
    QVERIFY(window.button(u"Kayıtsız veri tabanları"_s)->isEnabled());

    QStringList listed;
    QStringList refusals;
    // The callback runs while the dialog is up; it records the listed entries, then tries the
    // installed company's code before a new one.
    ModalDriver<UnregisteredDatabasesDialog> driver([&](UnregisteredDatabasesDialog &dialog) {
        for (int row = 0; row < dialog.databases()->count(); ++row)
            listed << dialog.databases()->item(row)->text();
        const QList<QListWidgetItem *> chosen = dialog.databases()->findItems(u"2025_01_02_03"_s, Qt::MatchExactly);
        // If the expected entry is not listed, the callback returns and the list comparison below
        // reports the failure.
        if (chosen.size() != 1)
            return;
        QTest::mouseClick(dialog.databases()->viewport(), Qt::LeftButton, {},
                          dialog.databases()->visualItemRect(chosen.first()).center());
        // The installed company's code is tried first, and its refusal is captured.
        QTest::mouseClick(dialog.code(), Qt::LeftButton);
        QTest::keyClicks(dialog.code(), account.companyCode);
        {
            ScopedMessageResponder messages;
            QTest::mouseClick(dialog.attachButton(), Qt::LeftButton);
            refusals = texts(messages);
        }
        // If the dialog closed on the first attempt, there is nothing more to do.
        if (!dialog.isVisible())
            return;
        // Ctrl+A selects the refused code so the typed text replaces it.
        QTest::keyClick(dialog.code(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.code(), u"GERI"_s);
        QTest::mouseClick(dialog.attachButton(), Qt::LeftButton);
    });
    click(window.button(u"Kayıtsız veri tabanları"_s));

    QVERIFY(driver.opened);
    QVERIFY(!driver.stayedOpen);
    // Only the two template copies are listed, without extension and in name order; the registry
    // copy and the non-database file are left out.
    QCOMPARE(listed, (QStringList{u"2024_06_03_10_eski_20250101_101010"_s, u"2025_01_02_03"_s}));
    QCOMPARE(refusals, QStringList{u"Bu firma kodu zaten kullanılıyor."_s});
    QCOMPARE(registry.committedText(u"SELECT DATA_YOL FROM FIRMA_TANIM WHERE FIRMA_KODU = 'GERI'"_s),
             u"2025_01_02_03"_s);
    // The attached company joins the installed one in the module's table.
    QCOMPARE(registry.module.Tbl_Firma_Tanim.recordCount(), 2);

    // A fresh module logs in under the new code, and the company file its DATA_YOL names must
    // open.
    TFrm_DataModule_Firma nextStart(connectionUser, connectionPassword);
    nextStart.openDatabase(registry.folder.registry());
    QCOMPARE(LoginCheck::run(nextStart, u"GERI"_s, account.userName, account.password),
             LoginCheck::Result::Accepted);
    const QString companyFile = DatabasePaths::companyDatabase(registry.folder.folder(),
                                                               nextStart.Tbl_Firmalar.text(u"DATA_YOL"_s));
    fb::Database company;
    company.setParams({companyFile, connectionUser, connectionPassword});
    company.open();
}

void TstAdminRegistry::unregisteredListWaitsForLocalFolder()
{
    Registry registry;
    // A server path for the folder, so the window cannot list files in it directly.
    registry.program.setDatabaseFolder(u"127.0.0.1/1:"_s + registry.folder.folder());
    TFrm_Firma_Tanimlari window(registry.module);
    showActive(window);
    QPushButton *unregistered = window.button(u"Kayıtsız veri tabanları"_s);
    // The button is disabled, with a tooltip mentioning sunucu.
    QVERIFY(!unregistered->isEnabled());
    QVERIFY(unregistered->toolTip().contains(u"sunucu"_s));
    // Ending an edit does not make it available.
    click(window.button(u"Firma Değiştir"_s));
    // Ending an edit re-enables the list commands, but the unregistered-databases button stays
    // disabled.
    click(window.button(u"Vazgeç"_s));
    QVERIFY(window.button(u"Firma Ekle"_s)->isEnabled());
    QVERIFY(!unregistered->isEnabled());
}

QTEST_MAIN(TstAdminRegistry)
#include "tst_admin_registry.moc"
