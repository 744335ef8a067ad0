#include "LoginFixture.h"

#include "admin/TFrm_Firma_Tanimlari.h"
#include "admin/TFrm_Kullanici.h"
#include "app/LoginCheck.h"
#include "data/TFrm_DataModule_Firma.h"
#include "ui/DatasetTableModel.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const InstallationAccount account{u"ACME"_s, u"KASA"_s, u"sifre12"_s};
const QDateTime addedAt(QDate(2024, 6, 3), QTime(14, 5, 33));

// An installation, the program folder naming it, and the registry module
// opened on it as the login leaves it.
struct Registry
{
    Registry()
    {
        result = folder.install(account);
        program.setDatabaseFolder(folder.folder());
        module.openDatabase(folder.registry());
    }

    qint64 committed(const QString &sql) const
    {
        fb::Database database;
        database.setParams({folder.registry(), connectionUser, connectionPassword});
        database.open();
        fb::Transaction transaction(database);
        return fb::Query::scalar(transaction, sql, {}).toLongLong();
    }

    QString committedText(const QString &sql) const
    {
        fb::Database database;
        database.setParams({folder.registry(), connectionUser, connectionPassword});
        database.open();
        fb::Transaction transaction(database);
        return fb::Query::scalar(transaction, sql, {}).toString();
    }

    QStringList databaseFiles() const
    {
        return QDir(folder.folder()).entryList({u"*.fdb"_s}, QDir::Files, QDir::Name);
    }

    InstalledFolder folder;
    ProgramFolderFixture program;
    InstallationResult result;
    TFrm_DataModule_Firma module{connectionUser, connectionPassword};
};

template<typename Window>
void showActive(Window &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void click(QPushButton *button)
{
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void type(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

void pressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

QStringList texts(const ScopedMessageResponder &messages)
{
    QStringList shown;
    for (const MessageRequest &request : messages.requests())
        shown << request.text;
    return shown;
}

} // namespace

// The company and user windows over a real registry and database folder.
class TstAdminRegistry : public QObject
{
    Q_OBJECT

private slots:
    void newCompanyGetsTemplateCopyNamedAfterMoment();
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
};

void TstAdminRegistry::newCompanyGetsTemplateCopyNamedAfterMoment()
{
    Registry registry;
    TFrm_Firma_Tanimlari window(registry.module);
    window.setClock([] { return addedAt; });
    showActive(window);
    const int companies = int(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s));

    click(window.button(u"Firma Ekle"_s));
    QCOMPARE(window.tabs()->currentIndex(), 1);
    QVERIFY(!window.button(u"Kapat"_s)->isEnabled());
    QCOMPARE(window.editor()->currentKey(), u"FIRMA_KODU"_s);
    type(u"YENI"_s);
    pressEnter();
    type(u"YENI TICARET"_s);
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
    QCOMPARE(QFileInfo(created).size(), QFileInfo(registry.result.templateDatabase).size());
    // The new company's database opens as a company database.
    fb::Database database;
    database.setParams({created, connectionUser, connectionPassword});
    database.open();
    QCOMPARE(window.tabs()->currentIndex(), 0);
    QVERIFY(!window.button(u"Kaydet"_s)->isEnabled());
    QVERIFY(!window.button(u"Vazgeç"_s)->isEnabled());
    QVERIFY(!window.editor()->isEnabled());
    QVERIFY(window.button(u"Kapat"_s)->isEnabled());
}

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
    for (const QString &name : present) {
        QFile file(QDir(registry.folder.folder()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("another company"));
    }
}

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
        QVERIFY(QFile::remove(templatePath));
    } else if (failure == u"unreadable"_s) {
        // A folder where the file should be: it exists, but cannot be copied.
        QVERIFY(QFile::remove(templatePath));
        QVERIFY(QDir().mkpath(templatePath));
    } else {
        registry.program.setDatabaseFolder(u"127.0.0.1/1:"_s + registry.folder.folder());
    }
    const QStringList filesBefore = registry.databaseFiles();
    const qint64 companies = registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s);

    TFrm_Firma_Tanimlari window(registry.module);
    window.setClock([] { return addedAt; });
    showActive(window);
    click(window.button(u"Firma Ekle"_s));
    type(u"YENI"_s);
    ScopedMessageResponder messages;
    click(window.button(u"Kaydet"_s));

    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().first().caption, u"Uyarı"_s);
    QVERIFY2(messages.requests().first().text.contains(reason), qPrintable(messages.requests().first().text));
    QVERIFY(messages.requests().first().text.contains(u"firma kaydedilmedi"_s));
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s), companies);
    QCOMPARE(registry.databaseFiles(), filesBefore);
    QCOMPARE(window.mode(), RegistryEditWindow::Mode::Adding);
    QVERIFY(window.button(u"Kaydet"_s)->isEnabled());

    click(window.button(u"Vazgeç"_s));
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
    QCOMPARE(registry.databaseFiles(), filesBefore);
    QCOMPARE(window.mode(), RegistryEditWindow::Mode::Adding);
    QCOMPARE(window.editor()->currentKey(), u"FIRMA_KODU"_s);
    type(u"YENI"_s);
    click(window.button(u"Kaydet"_s));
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
    QCOMPARE(registry.module.Tbl_Firma_Tanim.recordCount(), 1);
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM FIRMA_TANIM"_s), 1);
    QCOMPARE(registry.databaseFiles(), filesBefore);
    QCOMPARE(window.tabs()->currentIndex(), 0);
    QVERIFY(!window.button(u"Vazgeç"_s)->isEnabled());
}

void TstAdminRegistry::changingKeepsDatabase()
{
    Registry registry;
    const QStringList filesBefore = registry.databaseFiles();
    TFrm_Firma_Tanimlari window(registry.module);
    showActive(window);
    click(window.button(u"Firma Değiştir"_s));
    QCOMPARE(window.editor()->currentKey(), u"FIRMA_KODU"_s);
    pressEnter();
    type(u"ACME TICARET"_s);
    click(window.button(u"Kaydet"_s));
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
    ScopedMessageResponder messages(QMessageBox::Yes);
    // Escape where no editor takes it.
    QTest::keyClick(window.tabs()->tabBar(), Qt::Key_Escape);
    QCOMPARE(texts(messages), QStringList{u"Yaptığınız değişiklikleri kaydetmek istiyor musunuz?"_s});
    QCOMPARE(messages.requests().first().caption, u"Onay"_s);
    QVERIFY(!window.isVisible());
    QCOMPARE(registry.committedText(u"SELECT DATA_YOL FROM FIRMA_TANIM WHERE FIRMA_KODU = 'YENI'"_s),
             u"2024_14_05_33"_s);
}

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
    QCOMPARE(model->rowCount(), 2);
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->index(row, passwordColumn).data().toString(), u"********"_s);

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
    type(u"KASA2"_s);
    pressEnter(); // over the password row without typing
    pressEnter();
    click(window.button(u"Kaydet"_s));
    QCOMPARE(registry.folder.storedPassword(u"KASA2"_s), before);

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
    if (!name.isEmpty())
        type(name);
    pressEnter();
    if (!password.isEmpty())
        type(password);
    ScopedMessageResponder messages;
    click(window.button(u"Kaydet"_s));
    QCOMPARE(texts(messages), QStringList{u"Kullanıcı Adı ve Şifre  Boş Bırakılamaz !"_s});
    QCOMPARE(window.mode(), RegistryEditWindow::Mode::Adding);
    QCOMPARE(window.editor()->currentKey(), u"KULLANICI_ADI"_s);
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM KULLANICI"_s), 1);
}

void TstAdminRegistry::oneUserAlwaysRemains()
{
    Registry registry;
    TFrm_Kullanici window(registry.module);
    showActive(window);
    ScopedMessageResponder messages(QMessageBox::Yes);
    click(window.button(u"Kullanıcı Sil"_s));
    QCOMPARE(texts(messages), QStringList{u"Tek Kullanıcıda Silme İşlemi Yapılamaz !"_s});
    QCOMPARE(registry.module.Tbl_Kullanici.recordCount(), 1);
}

void TstAdminRegistry::deletedUserReturnsWithVazgec()
{
    Registry registry;
    registry.folder.addUser(u"AYSE"_s, PasswordHash::hash(u"x1"_s));
    TFrm_Kullanici window(registry.module);
    showActive(window);
    {
        ScopedMessageResponder messages(QMessageBox::Yes);
        click(window.button(u"Kullanıcı Sil"_s));
        QCOMPARE(texts(messages), QStringList{u"Kullanıcı kaydını silmek istiyor musunuz ?"_s});
        QCOMPARE(messages.requests().first().icon, QMessageBox::Warning);
    }
    QCOMPARE(registry.module.Tbl_Kullanici.recordCount(), 1);
    click(window.button(u"Kullanıcı Ekle"_s));
    click(window.button(u"Vazgeç"_s));
    QCOMPARE(registry.module.Tbl_Kullanici.recordCount(), 2);
    QCOMPARE(registry.committed(u"SELECT COUNT(*) FROM KULLANICI"_s), 2);
}

QTEST_MAIN(TstAdminRegistry)
#include "tst_admin_registry.moc"
