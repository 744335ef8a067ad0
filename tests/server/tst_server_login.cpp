// The login on a database folder that a server holds, as a person meets it:
// a folder without an installation is offered one, made by the server, and
// a server that does not answer is named in Turkish.

#include "app/FirstInstallationDialog.h"
#include "app/TFrm_Giris.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "data/UserRights.h"
#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class tst_server_login : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyServerFolderOffersTheInstallation();
    void folderTheServerCannotWriteIsNamed();
    void unreachableServerIsNamedInTurkish();

private:
    // A login window whose "Db_Ayar.ini" names `databaseFolder`.
    void openLogin(const QString &databaseFolder);
    // Types the account into the installation dialog and confirms it.
    static std::optional<InstallationAccount> fillInstallationDialog(QWidget *parent, const QString &folder);
    // Prefixes the server and a colon to a folder under m_dir; the server works in the same
    // folders the tests then inspect on disk.
    QString served(const QString &name) const { return m_server + u':' + m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_server, m_user, m_password;
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<TFrm_DataModule_Firma> m_registry;
    std::unique_ptr<TFrm_DataModule> m_companyData;
    std::unique_ptr<TFrm_Giris> m_login;
    // m_offeredFolders collects every folder the login asked an account for; m_mainWindows and
    // m_rights record each call of the callback that opens the main window.
    QStringList m_offeredFolders;
    int m_mainWindows = 0;
    UserRights m_rights;
};

void tst_server_login::initTestCase()
{
    m_server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!m_server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
}

void tst_server_login::init()
{
    // Each test gets a new program folder holding "Ayarlar", where openLogin writes Db_Ayar.ini,
    // along with modules that no earlier test opened.
    m_program = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_program->path()).mkdir(u"Ayarlar"_s));
    ProgramFolder::setPath(m_program->path());
    m_registry = std::make_unique<TFrm_DataModule_Firma>(m_user, m_password);
    m_companyData = std::make_unique<TFrm_DataModule>(m_user, m_password);
    m_offeredFolders.clear();
    m_mainWindows = 0;
}

void tst_server_login::cleanup()
{
    m_login.reset(); // refers to the modules
    m_companyData.reset();
    m_registry.reset();
    ProgramFolder::setPath({});
}

void tst_server_login::openLogin(const QString &databaseFolder)
{
    IniFile settings(m_program->filePath(u"Ayarlar/Db_Ayar.ini"_s));
    // User, password and database folder all go into the DB_YOL section, which the login reads
    // when it is shown.
    settings.writeString(u"DB_YOL"_s, u"Kullanici"_s, m_user);
    settings.writeString(u"DB_YOL"_s, u"Sifre"_s, m_password);
    settings.writeString(u"DB_YOL"_s, u"Veri Tabani Yol"_s, databaseFolder);
    m_login = std::make_unique<TFrm_Giris>(*m_registry, *m_companyData, [this](const UserRights &rights) {
        ++m_mainWindows;
        m_rights = rights;
    });
    // Replaces the account prompt, so the real installation dialog is filled in and the folder it
    // was asked for is recorded.
    m_login->setAccountPrompt([this](QWidget *parent, const QString &folder) {
        m_offeredFolders << folder;
        return fillInstallationDialog(parent, folder);
    });
}

std::optional<InstallationAccount> tst_server_login::fillInstallationDialog(QWidget *parent, const QString &folder)
{
    FirstInstallationDialog dialog(folder, parent);
    dialog.show();
    QTest::keyClicks(dialog.findChild<QLineEdit *>(u"company"_s), u"SUNUCU"_s);
    QTest::keyClicks(dialog.findChild<QLineEdit *>(u"user"_s), u"ZEYNEP"_s);
    QTest::keyClicks(dialog.findChild<QLineEdit *>(u"password"_s), u"parola1"_s);
    QTest::keyClicks(dialog.findChild<QLineEdit *>(u"repeat"_s), u"parola1"_s);
    dialog.findChild<QPushButton *>(u"ok"_s)->click();
    // A dialog that did not accept the input yields no account.
    if (dialog.result() != QDialog::Accepted)
        return std::nullopt;
    return dialog.account();
}

// The folder is the server's, with its "Bos_Data" as the set-up there asks;
// nothing of the program lies in it yet.
void tst_server_login::emptyServerFolderOffersTheInstallation()
{
    const QString local = m_dir.filePath(u"bos"_s);
    QVERIFY(QDir().mkpath(local + u"/Bos_Data"_s));
    ScopedMessageResponder messages;
    openLogin(served(u"bos"_s));
    // The queued Yes answers the offer of an installation.
    messages.answerNext(QMessageBox::Yes);

    m_login->show();

    // The offer is the only message and names the served folder, and the prompt was asked once for
    // that same folder.
    QCOMPARE(messages.requests().size(), 1);
    QVERIFY2(messages.requests().constFirst().text.contains(served(u"bos"_s)),
             qPrintable(messages.requests().constFirst().text));
    QCOMPARE(m_offeredFolders, QStringList{served(u"bos"_s)});
    // The server made both databases, and they are found through the local path because it is the
    // same folder.
    QVERIFY(QFile::exists(local + u"/FIRMA.FDB"_s));
    QVERIFY(QFile::exists(local + u"/Bos_Data/DATA.FDB"_s));
    auto *company = m_login->findChild<QComboBox *>(u"companyCode"_s);
    // The new company SUNUCU is selected and focus waits on the password, so typing the dialog's
    // parola1 and pressing Return logs in.
    QCOMPARE(company->currentText(), u"SUNUCU"_s);
    QCOMPARE(m_login->focusWidget(), m_login->findChild<QLineEdit *>(u"password"_s));

    QTest::keyClicks(m_login->focusWidget(), u"parola1"_s);
    QTest::keyClick(m_login->focusWidget(), Qt::Key_Return);

    // The login opens the main window once with all rights, adds no further message, and leaves
    // the company database open under the served folder.
    QCOMPARE(m_mainWindows, 1);
    QVERIFY(m_rights == UserRights::all());
    QCOMPARE(m_login->result(), int(QDialog::Accepted));
    QCOMPARE(messages.requests().size(), 1);
    QVERIFY(m_companyData->Database.isOpen());
    QVERIFY(m_companyData->Database.params().path.startsWith(served(u"bos/"_s)));
}

void tst_server_login::folderTheServerCannotWriteIsNamed()
{
    ScopedMessageResponder messages;
    openLogin(served(u"olmayan"_s));
    messages.answerNext(QMessageBox::Yes);

    m_login->show();

    // The Yes accepts the offer for the missing folder; the second message is the server's
    // refusal, naming the Bos_Data path it could not open.
    QCOMPARE(messages.requests().size(), 2);
    const MessageRequest refusal = messages.requests().at(1);
    QVERIFY2(refusal.text.contains(u"Sunucu klasör açmaz: %1 klasörü"_s.arg(served(u"olmayan/Bos_Data"_s))),
             qPrintable(refusal.text));
    // The login stays open with no company listed, and nothing is created on local disk.
    QVERIFY(m_login->isVisible());
    QCOMPARE(m_login->findChild<QComboBox *>(u"companyCode"_s)->count(), 0);
    QVERIFY(!QFileInfo::exists(m_dir.filePath(u"olmayan"_s)));
}

void tst_server_login::unreachableServerIsNamedInTurkish()
{
    ScopedMessageResponder messages;
    // This uses the host/port form on the local host at port 1, so reaching FIRMA.FDB there fails.
    const QString nowhere = u"127.0.0.1/1:"_s + m_dir.filePath(u"veri"_s);
    openLogin(nowhere);

    m_login->show();

    // There is exactly one Critical message naming the FIRMA.FDB path; no installation is offered
    // and the login stays open.
    QCOMPARE(messages.requests().size(), 1); // no installation offered
    const MessageRequest failure = messages.requests().constFirst();
    QCOMPARE(failure.icon, QMessageBox::Critical);
    QVERIFY2(failure.text.startsWith(u"Veri tabanı sunucusuna ulaşılamadı: %1/FIRMA.FDB"_s.arg(nowhere)),
             qPrintable(failure.text));
    QVERIFY(m_offeredFolders.isEmpty());
    QVERIFY(m_login->isVisible());
}

QTEST_MAIN(tst_server_login)
#include "tst_server_login.moc"
