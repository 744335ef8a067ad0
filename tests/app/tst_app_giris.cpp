/*
 * Exercises the login window TFrm_Giris against a real installation that initTestCase builds once.
 * That installation has company FIRMA1 with its data file, company KAYIP without one, and user
 * AHMET holding all rights. Each test makes a Login, which gives the window its own program folder
 * plus a registry module and a company module. Login's hand-over callback stands in for the main
 * window and records how often it opened and with what rights and state. Tests then set fields,
 * click or press keys, and check message requests, focus, dialog result, the remembered-login file
 * and database rows. Message boxes are answered through ScopedMessageResponder.
 */
#include "LoginFixture.h"

#include "app/FirstAdministratorOffer.h"
#include "app/MakerContact.h"
#include "app/TFrm_Giris.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "settings/RememberedLogin.h"
#include "ui/ScopedMessageResponder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Records the addresses handed to the desktop instead of opening them.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Every address handed to open, in call order; the contact test expects the web address first
    // and the mail address second.
    QList<QUrl> urls;
public slots:
    // Registered by name through QDesktopServices::setUrlHandler, so it must stay a slot taking
    // const QUrl &.
    void open(const QUrl &url) { urls += url; }
};

} // namespace

// One login window over the suite's installation, with a program folder of
// its own for each test function.
class Login
{
public:
    // The folder is named before the window is made. Passing an empty string leaves no database
    // folder named, the case firstUseSetsUpAnInstallation uses for the beside-the-program default.
    explicit Login(const QString &databaseFolder)
    {
        program.setDatabaseFolder(databaseFolder);
        // The callback captures this, so the Login must stay where it was made. It counts calls
        // and takes a snapshot of the handed rights, of whether the company database is open, and
        // of whether the remembered-login file exists yet. Tests use these to check the order of
        // steps around the hand-over.
        window = std::make_unique<TFrm_Giris>(registry, companyData, [this](const UserRights &rights) {
            ++mainWindowOpened;
            handedRights = rights;
            companyOpenAtHandOver = companyData.Database.isOpen();
            rememberedBeforeHandOver = QFile::exists(program.acilis());
        });
    }

    // Finds a child of the window by object name and type; the result is null when none matches,
    // so every accessor below depends on the window's object names.
    template<typename T>
    T *control(const QString &name) const { return window->findChild<T *>(name); }
    QComboBox *company() const { return control<QComboBox>(u"companyCode"_s); }
    QLineEdit *user() const { return control<QLineEdit>(u"userName"_s); }
    QLineEdit *password() const { return control<QLineEdit>(u"password"_s); }
    QCheckBox *remember() const { return control<QCheckBox>(u"remember"_s); }
    QPushButton *ok() const { return control<QPushButton>(u"ok"_s); }
    QPushButton *cancel() const { return control<QPushButton>(u"cancel"_s); }

    // Sets texts directly, without key events, so no focus moves happen; setEditText puts any text
    // into the editable combo, even a code that is not listed.
    void enter(const QString &companyCode, const QString &userName, const QString &pass) const
    {
        company()->setEditText(companyCode);
        user()->setText(userName);
        password()->setText(pass);
    }

    // Members are built in declaration order, so the program folder and both modules already exist
    // when the constructor body makes window.
    ProgramFolderFixture program;
    TFrm_DataModule_Firma registry{connectionUser, connectionPassword};
    TFrm_DataModule companyData{connectionUser, connectionPassword};
    // Stays 0 after any refusal and becomes 1 after a successful login.
    int mainWindowOpened = 0;
    UserRights handedRights;
    bool companyOpenAtHandOver = false;
    bool rememberedBeforeHandOver = false;
    std::unique_ptr<TFrm_Giris> window; // destroyed first: it refers to the modules
};

class TestGiris : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void windowCarriesItsCaptions();
    void listsTheCompaniesAndStartsOnTheCompanyField();
    void rememberedLoginFocusesTamamAndEnterLogsIn();
    void loginWithoutRememberStoresFalseAndEmptyTexts();
    void cancelWritesNothing();
    void refusals_data();
    void refusals();
    void unknownCompanyDoesNothing();
    void keysMoveTheFocus_data();
    void keysMoveTheFocus();
    void enterInThePasswordFieldLogsIn();
    void changesAfterLoginCarryTheUserAndDesk();
    void missingRegistryShowsTheClientTextAndAnEmptyList();
    void missingCompanyFileKeepsTheWindowOpen();
    void firstUseSetsUpAnInstallation_data();
    void firstUseSetsUpAnInstallation();
    void failedFirstUseStopsAtItsMessage();
    void contactLinksOpenWebAndMail();
    void loginHandsTheUsersRightsOver();
    void installationWithoutAdministratorOffersOne_data();
    void installationWithoutAdministratorOffersOne();

private:
    // Built once for all test functions. Tests that add users or rights, such as
    // loginHandsTheUsersRightsOver, leave those changes for the tests that run after them.
    InstalledFolder m_installed;
};

void TestGiris::initTestCase()
{
    // Later tests log in with exactly these three texts; case variants of them are refused or
    // ignored.
    m_installed.install({u"FIRMA1"_s, u"AHMET"_s, u"Gizli1"_s});
    // An installation of today: its first user administers it.
    m_installed.setRights(u"AHMET"_s, UserRights::all());
    // Listed second in the combo. The missing-file test expects this data folder name to appear in
    // its error.
    m_installed.addCompany(u"KAYIP"_s, u"2000_01_01_01"_s); // its file was never made
}

void TestGiris::windowCarriesItsCaptions()
{
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    login.window->show();

    // Compared exactly, including the two blanks before the dash.
    QCOMPARE(login.window->windowTitle(), u"Tavus Yazılım  - Senet Yazdırma Programı 1.0.6"_s);
    // Neither close nor minimise/maximise buttons may be set. Equal minimum and maximum sizes mean
    // the window cannot be resized.
    QCOMPARE(login.window->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
             Qt::WindowFlags());
    QCOMPARE(login.window->minimumSize(), login.window->maximumSize());
    QCOMPARE(login.window->findChild<QGroupBox *>()->title(), u" Kullanıcı Girişi "_s);
    QStringList labels;
    for (const QLabel *label : login.window->findChildren<QLabel *>())
        labels += label->text();
    // Labels are matched by text among all children, so their order and object names do not
    // matter; the padded password caption must match with its blanks.
    for (const QString &caption : {u"Firma Kodu :"_s, u"Kullanıcı Adı:"_s, u"Şifre           :"_s, u"Tavus Yazılım"_s})
        QVERIFY2(labels.contains(caption), qPrintable(caption));
    QCOMPARE(login.remember()->text(), u"Kullanıcı Bilgilerini Anımsa "_s);
    QCOMPARE(login.ok()->text(), u"&Tamam"_s);
    QCOMPARE(login.cancel()->text(), u"İ&ptal"_s);
    QCOMPARE(login.password()->echoMode(), QLineEdit::Password);
    QVERIFY(login.company()->isEditable());
    QVERIFY(messages.requests().isEmpty());
}

void TestGiris::listsTheCompaniesAndStartsOnTheCompanyField()
{
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    login.window->show();

    // Codes come from the registry in this order, and KAYIP is listed although its file is
    // missing.
    QCOMPARE(login.company()->count(), 2);
    QCOMPARE(login.company()->itemText(0), u"FIRMA1"_s);
    QCOMPARE(login.company()->itemText(1), u"KAYIP"_s);
    // Nothing remembered: every field empty.
    QCOMPARE(login.company()->currentText(), QString());
    QCOMPARE(login.user()->text(), QString());
    QVERIFY(!login.remember()->isChecked());
    QCOMPARE(login.window->focusWidget(), login.company());
    // The window reports the folder Login configured for it.
    QCOMPARE(login.window->databaseFolder(), m_installed.folder());
}

void TestGiris::rememberedLoginFocusesTamamAndEnterLogsIn()
{
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    // Written after the window is made but before show, where the window is expected to read it.
    RememberedLogin{true, u"FIRMA1"_s, u"AHMET"_s, u"Gizli1"_s}.write(login.program.acilis());
    login.window->show();

    QVERIFY(login.remember()->isChecked());
    QCOMPARE(login.company()->currentText(), u"FIRMA1"_s);
    QCOMPARE(login.password()->text(), u"Gizli1"_s);
    // With a remembered login the focus starts on OK, so Return on the focused widget presses it.
    QCOMPARE(login.window->focusWidget(), login.ok());

    QTest::keyClick(login.window->focusWidget(), Qt::Key_Return);

    QVERIFY(messages.requests().isEmpty());
    QCOMPARE(login.mainWindowOpened, 1);
    QVERIFY(login.companyOpenAtHandOver);
    QCOMPARE(login.window->result(), int(QDialog::Accepted));
    // After acceptance the registry's company table is left on the chosen company.
    QCOMPARE(login.registry.Tbl_Firmalar.text(u"FIRMA_KODU"_s), u"FIRMA1"_s);
    const RememberedLogin stored = RememberedLogin::read(login.program.acilis());
    QVERIFY(stored.remember);
    QCOMPARE(stored.company, u"FIRMA1"_s);
    QCOMPARE(stored.user, u"AHMET"_s);
    QCOMPARE(stored.password, u"Gizli1"_s);
    // The raw value is stored as the text True.
    QCOMPARE(IniFile(login.program.acilis()).readString(u"ACILIS"_s, u"ANIMSA"_s), u"True"_s);
    // The current-user bits are masked out because Qt reports them alongside the owner bits. What
    // remains must be exactly owner read and write, with no group or other access.
    QCOMPARE(QFile::permissions(login.program.acilis()) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
}

void TestGiris::loginWithoutRememberStoresFalseAndEmptyTexts()
{
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    RememberedLogin{true, u"FIRMA1"_s, u"AHMET"_s, u"Gizli1"_s}.write(login.program.acilis());
    login.window->show();
    // The file is removed after show, so any copy found later was written by the login itself.
    login.remember()->setChecked(false);
    QFile::remove(login.program.acilis());

    login.ok()->click();

    QCOMPARE(login.mainWindowOpened, 1);
    QVERIFY2(!login.rememberedBeforeHandOver, "the record is stored after the main window is up");
    const IniFile acilis(login.program.acilis());
    QCOMPARE(acilis.readString(u"ACILIS"_s, u"ANIMSA"_s), u"False"_s);
    // The default "yok" tells a key written empty from a missing key: each key must exist with
    // empty text.
    for (const QString &key : {u"FIRMA"_s, u"KULLANICI"_s, u"SIFRE"_s})
        QCOMPARE(acilis.readString(u"ACILIS"_s, key, u"yok"_s), QString());
}

void TestGiris::cancelWritesNothing()
{
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    // The settings file's bytes are read before the window shows, so the comparison at the end
    // catches any rewrite.
    const QByteArray dbAyar = [&] {
        QFile file(login.program.dbAyar());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    login.window->show();
    login.enter(u"FIRMA1"_s, u"AHMET"_s, u"Gizli1"_s);
    login.remember()->setChecked(true);

    login.cancel()->click();

    QCOMPARE(login.window->result(), int(QDialog::Rejected));
    QCOMPARE(login.mainWindowOpened, 0);
    // Only Db_Ayar.ini may exist in Ayarlar; no remembered-login file appears even with remember
    // checked.
    QCOMPARE(QDir(login.program.path() + u"/Ayarlar"_s).entryList(QDir::Files), QStringList{u"Db_Ayar.ini"_s});
    QFile file(login.program.dbAyar());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), dbAyar);
}

void TestGiris::refusals_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    // The wrong password is the right one in upper case, so password matching is case-sensitive;
    // each refusal moves the focus to the field at fault.
    QTest::newRow("unknown user") << u"MEHMET"_s << u"Gizli1"_s << u"Yanlış Kullanıcı Adı"_s << u"userName"_s;
    QTest::newRow("wrong password") << u"AHMET"_s << u"GİZLİ1"_s << u"Yanlış Şifre"_s << u"password"_s;
}

void TestGiris::refusals()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    login.window->show();
    login.enter(u"FIRMA1"_s, user, password);
    // OK holds the focus before the click, so the focus check proves the window moved it.
    login.ok()->setFocus();

    login.ok()->click();

    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().first().text, message);
    QCOMPARE(messages.requests().first().caption, u"Uyarı"_s);
    QCOMPARE(messages.requests().first().icon, QMessageBox::Critical);
    QCOMPARE(login.window->focusWidget()->objectName(), focused);
    QVERIFY(login.window->isVisible());
    QCOMPARE(login.mainWindowOpened, 0);
    // A refusal never opens the company database and never writes the remembered-login file.
    QVERIFY(!login.companyData.Database.isOpen());
    QVERIFY(!QFile::exists(login.program.acilis()));
}

void TestGiris::unknownCompanyDoesNothing()
{
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    login.window->show();
    // "firma1" matches FIRMA1 only if case is ignored, and it matches no company. The click is
    // therefore silently ignored: no message, window open, text kept.
    login.enter(u"firma1"_s, u"AHMET"_s, u"Gizli1"_s);

    login.ok()->click();

    QVERIFY(messages.requests().isEmpty());
    QVERIFY(login.window->isVisible());
    QCOMPARE(login.mainWindowOpened, 0);
    QCOMPARE(login.company()->currentText(), u"firma1"_s);
    QVERIFY(!QFile::exists(login.program.acilis()));
}

void TestGiris::keysMoveTheFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");

    // Return and keypad Enter both step forward. Up and Down move among the three text fields.
    // Down on password and Return on the checkbox leave the focus where it is.
    QTest::newRow("company Enter") << u"companyCode"_s << int(Qt::Key_Return) << u"userName"_s;
    QTest::newRow("company keypad Enter") << u"companyCode"_s << int(Qt::Key_Enter) << u"userName"_s;
    QTest::newRow("user Enter") << u"userName"_s << int(Qt::Key_Return) << u"password"_s;
    QTest::newRow("user Down") << u"userName"_s << int(Qt::Key_Down) << u"password"_s;
    QTest::newRow("user Up") << u"userName"_s << int(Qt::Key_Up) << u"companyCode"_s;
    QTest::newRow("password Up") << u"password"_s << int(Qt::Key_Up) << u"userName"_s;
    QTest::newRow("password Down stays") << u"password"_s << int(Qt::Key_Down) << u"password"_s;
    QTest::newRow("remember Enter stays") << u"remember"_s << int(Qt::Key_Return) << u"remember"_s;
}

void TestGiris::keysMoveTheFocus()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);

    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    login.window->show();
    // Looked up as a plain QWidget so the same call finds the combo, the line edits and the
    // checkbox.
    login.control<QWidget>(from)->setFocus();
    // Checked first so a failure points at the starting focus, not at the key handling.
    QCOMPARE(login.window->focusWidget()->objectName(), from);

    QTest::keyClick(login.window->focusWidget(), Qt::Key(key));

    QCOMPARE(login.window->focusWidget()->objectName(), to);
    QVERIFY(login.window->isVisible());
    QCOMPARE(login.mainWindowOpened, 0);
    QVERIFY(messages.requests().isEmpty());
}

void TestGiris::enterInThePasswordFieldLogsIn()
{
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    login.window->show();
    login.company()->setFocus();
    // Each Return moves the focus forward, as keysMoveTheFocus checks, so the next typed text
    // lands in the next field.
    QTest::keyClicks(login.window->focusWidget(), u"FIRMA1"_s);
    QTest::keyClick(login.window->focusWidget(), Qt::Key_Return);
    QTest::keyClicks(login.window->focusWidget(), u"AHMET"_s);
    QTest::keyClick(login.window->focusWidget(), Qt::Key_Return);
    QTest::keyClicks(login.window->focusWidget(), u"Gizli1"_s);
    QCOMPARE(login.window->focusWidget(), login.password());

    // Return in the password field logs in without pressing OK.
    QTest::keyClick(login.window->focusWidget(), Qt::Key_Return);

    QVERIFY(messages.requests().isEmpty());
    QCOMPARE(login.mainWindowOpened, 1);
    QCOMPARE(login.window->result(), int(QDialog::Accepted));
}

void TestGiris::changesAfterLoginCarryTheUserAndDesk()
{
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    login.window->show();
    login.company()->setFocus();
    QTest::keyClicks(login.window->focusWidget(), u"FIRMA1"_s);
    QTest::keyClick(login.window->focusWidget(), Qt::Key_Return);
    QTest::keyClicks(login.window->focusWidget(), u"AHMET"_s);
    QTest::keyClick(login.window->focusWidget(), Qt::Key_Return);
    QTest::keyClicks(login.window->focusWidget(), u"Gizli1"_s);
    QTest::keyClick(login.window->focusWidget(), Qt::Key_Return);
    QCOMPARE(login.mainWindowOpened, 1);

    // Takes the newest ISLEM_GECMISI row by ID and joins its user and desk. After login each
    // connection is expected to tag changes as AHMET@host.
    const QString who = u"SELECT KULLANICI || '@' || MASA FROM ISLEM_GECMISI ORDER BY ID DESC ROWS 1"_s;
    const QString expected = u"AHMET@"_s + QSysInfo::machineHostName();
    // The same check runs on the company database and the registry, each changed through a table
    // of its own.
    for (fb::Database *database : {&login.companyData.Database, &login.registry.IBDatabase}) {
        database->executeImmediate(database == &login.registry.IBDatabase
                                       ? u"UPDATE FIRMA_TANIM SET NOTLAR = 'GİRİŞTEN SONRA'"_s
                                       : u"UPDATE TANIMLAR SET GENEL_NOT = 'GİRİŞTEN SONRA'"_s);
        // Read in a separate transaction after the immediate update, so the logged row is visible.
        fb::Transaction reads(*database);
        QCOMPARE(fb::Query::scalar(reads, who).toString(), expected);
    }
}

void TestGiris::missingRegistryShowsTheClientTextAndAnEmptyList()
{
    ScopedMessageResponder messages;
    // path("bos") names a folder that does not exist, so no registry can be found there.
    Login login(m_installed.path(u"bos"_s));
    RememberedLogin{true, u"FIRMA1"_s, u"AHMET"_s, u"Gizli1"_s}.write(login.program.acilis());
    // The first request is a Yes/No question about setting up there. After No, the open failure
    // follows, naming FIRMA.FDB.
    messages.answerNext(QMessageBox::No); // no new installation there

    login.window->show();

    QCOMPARE(messages.requests().size(), 2);
    QCOMPARE(messages.requests().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    const MessageRequest failure = messages.requests().at(1);
    QCOMPARE(failure.icon, QMessageBox::Critical);
    QVERIFY2(failure.text.contains(u"FIRMA.FDB"_s), qPrintable(failure.text));
    QVERIFY(login.window->isVisible());
    QCOMPARE(login.company()->count(), 0);
    QCOMPARE(login.user()->text(), QString());
    QVERIFY(!login.remember()->isChecked());
    // Declining must not create the folder.
    QVERIFY(!QDir(m_installed.path(u"bos"_s)).exists());

    // Even with valid texts the login cannot pass without an open registry.
    login.enter(u"FIRMA1"_s, u"AHMET"_s, u"Gizli1"_s);
    login.ok()->click();
    QCOMPARE(messages.requests().size(), 3); // the closed registry's own error
    QCOMPARE(messages.requests().at(2).icon, QMessageBox::Critical);
    QVERIFY(login.window->isVisible());
    QCOMPARE(login.mainWindowOpened, 0);
}

void TestGiris::missingCompanyFileKeepsTheWindowOpen()
{
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    login.window->show();
    // KAYIP exists in the registry, so the login passes the name and password checks and fails on
    // opening its data file. The error names that data folder.
    login.enter(u"KAYIP"_s, u"AHMET"_s, u"Gizli1"_s);
    login.remember()->setChecked(true);

    login.ok()->click();

    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().first().icon, QMessageBox::Critical);
    QVERIFY2(messages.requests().first().text.contains(u"2000_01_01_01"_s), qPrintable(messages.requests().first().text));
    QVERIFY(login.window->isVisible());
    QCOMPARE(login.mainWindowOpened, 0);
    // Remember was checked, yet nothing is stored, because the record is written only after a
    // successful hand-over.
    QVERIFY(!QFile::exists(login.program.acilis()));

    // Another company still opens.
    login.company()->setEditText(u"FIRMA1"_s);
    login.ok()->click();
    QCOMPARE(login.mainWindowOpened, 1);
    QCOMPARE(login.window->result(), int(QDialog::Accepted));
}

void TestGiris::firstUseSetsUpAnInstallation_data()
{
    QTest::addColumn<bool>("folderConfigured");
    // The configured folder exists in name only; the installation must be made inside it.
    QTest::newRow("folder named, no registry in it") << true;
    // With no folder configured, the window offers a Veri folder beside the program, written with
    // native separators.
    QTest::newRow("no folder named: beside the program") << false;
}

void TestGiris::firstUseSetsUpAnInstallation()
{
    QFETCH(bool, folderConfigured);

    QTemporaryDir target;
    const QString folder = target.filePath(u"Yeni"_s);
    ScopedMessageResponder messages;
    Login login(folderConfigured ? folder : QString());
    const QString expectedFolder =
        folderConfigured ? folder : QDir::toNativeSeparators(login.program.path() + u"/Veri"_s);
    QStringList promptedFolders;
    // The prompt replaces the first-installation dialog. It records the folder it was offered and
    // returns a fixed account.
    login.window->setAccountPrompt([&](QWidget *, const QString &offered) {
        promptedFolders += offered;
        return std::optional<InstallationAccount>({u"YENİ"_s, u"ZEYNEP"_s, u"parola"_s});
    });
    // Yes answers the question naming the folder, so the installation is made there.
    messages.answerNext(QMessageBox::Yes);

    login.window->show();

    QCOMPARE(messages.requests().size(), 1);
    QVERIFY(messages.requests().first().text.contains(expectedFolder));
    QCOMPARE(promptedFolders, QStringList{expectedFolder});
    // The registry file is created in that folder, and the folder is saved as the program's
    // database folder.
    QVERIFY(QFile::exists(DatabasePaths::registryDatabase(expectedFolder)));
    QCOMPARE(login.program.databaseFolder(), expectedFolder);
    QCOMPARE(login.company()->count(), 1);
    QCOMPARE(login.company()->currentText(), u"YENİ"_s);
    QCOMPARE(login.user()->text(), u"ZEYNEP"_s);
    // The password is not carried over from the account; the user must type it, so the focus waits
    // in the password field.
    QCOMPARE(login.password()->text(), QString());
    QCOMPARE(login.window->focusWidget(), login.password());

    QTest::keyClicks(login.password(), u"parola"_s);
    QTest::keyClick(login.password(), Qt::Key_Return);
    // Nothing more is asked, unless the new installation has no
    // administrator yet and offers ZEYNEP the place.
    const QString offer = FirstAdministratorOffer::question.arg(u"ZEYNEP"_s);
    // Counts requests other than the administrator offer. Only the opening question may remain,
    // whether or not the offer came.
    const auto asked = std::count_if(messages.requests().cbegin(), messages.requests().cend(),
                                     [&offer](const MessageRequest &request) { return request.text != offer; });
    QCOMPARE(asked, 1);
    // The user of a new installation receives all rights.
    QVERIFY(login.handedRights == UserRights::all());
    QCOMPARE(login.mainWindowOpened, 1);
    QCOMPARE(login.window->result(), int(QDialog::Accepted));
}

void TestGiris::failedFirstUseStopsAtItsMessage()
{
    QTemporaryDir target;
    // A regular file at the configured path, so no folder can be made there.
    const QString notAFolder = target.filePath(u"dosya"_s);
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ScopedMessageResponder messages;
    Login login(notAFolder);
    login.window->setAccountPrompt([](QWidget *, const QString &) {
        return std::optional<InstallationAccount>({u"YENİ"_s, u"ZEYNEP"_s, u"parola"_s});
    });
    messages.answerNext(QMessageBox::Yes);

    login.window->show();

    // The question comes first, then a warning naming the path. The database folder setting stays
    // as it was and no companies are listed.
    QCOMPARE(messages.requests().size(), 2);
    const MessageRequest refusal = messages.requests().at(1);
    QCOMPARE(refusal.caption, u"Uyarı"_s);
    QVERIFY2(refusal.text.contains(notAFolder), qPrintable(refusal.text));
    QVERIFY(login.window->isVisible());
    QCOMPARE(login.company()->count(), 0);
    QCOMPARE(login.program.databaseFolder(), notAFolder);
}

void TestGiris::contactLinksOpenWebAndMail()
{
    UrlRecorder recorder;
    // Handlers are registered per scheme so the links reach the recorder. They are removed before
    // the checks, so a failing compare does not leave them set.
    QDesktopServices::setUrlHandler(u"https"_s, &recorder, "open");
    QDesktopServices::setUrlHandler(u"mailto"_s, &recorder, "open");
    ScopedMessageResponder messages;
    Login login(m_installed.folder());
    login.window->show();

    // Emitting linkActivated directly avoids clicking inside the label's rich text.
    emit login.control<QLabel>(u"webLink"_s)->linkActivated(u"web"_s);
    emit login.control<QLabel>(u"mailLink"_s)->linkActivated(u"mail"_s);

    QDesktopServices::unsetUrlHandler(u"https"_s);
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
    QCOMPARE(recorder.urls.size(), 2);
    QCOMPARE(recorder.urls.at(0), MakerContact::webSite());
    QCOMPARE(recorder.urls.at(0).scheme(), u"https"_s);
    const QUrl mail = recorder.urls.at(1);
    QCOMPARE(mail.scheme(), u"mailto"_s);
    QCOMPARE(mail.path(), MakerContact::mailAddress());
    // Compared fully decoded, so the subject's Turkish letters and blanks must survive encoding;
    // no fragment may follow.
    QCOMPARE(QUrlQuery(mail).queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Tavus Senet Yazdırma Programı"_s);
    QVERIFY(!mail.hasFragment());
}

void TestGiris::loginHandsTheUsersRightsOver()
{
    ScopedMessageResponder messages;
    // Adds KASIYER to the shared installation, so tests that run afterwards see one more user.
    m_installed.addUser(u"KASIYER"_s, PasswordHash::hash(u"kasa1"_s));
    UserRights clerk;
    // Only these two rights are granted, to tell the stored rights apart from all rights.
    clerk.set(UserRights::Right::Ekle, true);
    clerk.set(UserRights::Right::Incele, true);
    m_installed.setRights(u"KASIYER"_s, clerk);
    Login login(m_installed.folder());
    login.window->show();
    login.enter(u"FIRMA1"_s, u"KASIYER"_s, u"kasa1"_s);

    login.ok()->click();

    QVERIFY(messages.requests().isEmpty());
    QCOMPARE(login.mainWindowOpened, 1);
    // The hand-over carries exactly the stored rights of the user who logged in.
    QVERIFY(login.handedRights == clerk);
}

void TestGiris::installationWithoutAdministratorOffersOne_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("madeAdministrator");
    QTest::newRow("Yes") << QMessageBox::Yes << true;
    QTest::newRow("No") << QMessageBox::No << false;
}

// An installation made before rights were checked: nobody administers it,
// so every user keeps every right, whatever the answer.
void TestGiris::installationWithoutAdministratorOffersOne()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, madeAdministrator);
    // A separate installation, so clearing rights does not affect the shared one.
    InstalledFolder older;
    older.install({u"ESKI"_s, u"MEHMET"_s, u"Parola1"_s});
    // With MEHMET's rights cleared, the installation has no administrator.
    older.setRights(u"MEHMET"_s, UserRights());
    older.addUser(u"MEHMET"_s, PasswordHash::hash(u"ikinci"_s)); // a namesake below the first row
    {
        ScopedMessageResponder messages;
        messages.answerNext(answer);
        Login login(older.folder());
        login.window->show();
        login.enter(u"ESKI"_s, u"MEHMET"_s, u"Parola1"_s);

        login.ok()->click();

        // Only the administrator question is asked; either answer still hands over all rights.
        QCOMPARE(messages.requests().size(), 1);
        const MessageRequest &question = messages.requests().first();
        QCOMPARE(question.text, u"Bu kurulumda yönetici yok. MEHMET kullanıcısı yönetici yapılsın mı?"_s);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(login.mainWindowOpened, 1);
        QVERIFY(login.handedRights == UserRights::all());
        // Yes stores all rights for MEHMET; No leaves his stored rights empty.
        QVERIFY(older.storedRights(u"MEHMET"_s) == (madeAdministrator ? UserRights::all() : UserRights()));
    }

    // Once somebody administers the installation nobody is asked again.
    ScopedMessageResponder next;
    Login again(older.folder());
    again.window->show();
    again.enter(u"ESKI"_s, u"MEHMET"_s, u"Parola1"_s);
    again.ok()->click();
    // After Yes an administrator exists, so nothing is asked. After No there is still none, and
    // the question comes again.
    QCOMPARE(next.requests().size(), madeAdministrator ? 0 : 1);
}

QTEST_MAIN(TestGiris)
#include "tst_app_giris.moc"
