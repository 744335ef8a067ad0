// "Firma Ekle" and "Kaydet" in "Şirket Bilgisi" on a database folder that a
// server holds, as a person does them: the new company's database comes
// from the template under the server's folder, or nothing is saved.

#include "admin/TFrm_Firma_Tanimlari.h"
#include "data/Installation.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "settings/DatabasePaths.h"
#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The window is given this moment as its clock, so the new company's name is "2024_14_05_33":
// year, hour, minute and second.
const QDateTime addedAt(QDate(2024, 6, 3), QTime(14, 5, 33));
// Only the server folder's template gets this debtor, which tells its copies apart from copies of
// the program's template.
const QString marker = u"SUNUCUNUN ŞABLONU"_s;

} // namespace

// init() gives each data row a fresh served installation and points the program's settings at it
// before the window is opened.
class tst_server_company_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void savingMakesTheDatabaseFromTheServersTemplate_data();
    void savingMakesTheDatabaseFromTheServersTemplate();

private:
    QString servedFolder() const { return m_server + u':' + m_folder; }
    QStringList databaseFiles() const { return QDir(m_folder).entryList({u"*.fdb"_s}, QDir::Files, QDir::Name); }
    // Opens a connection and a transaction of its own for every query, so it sees only what the
    // window has already committed.
    QVariant committed(const QString &database, const QString &sql, const QVariantHash &params = {}) const;
    void addDebtor(const QString &database, const QString &name) const;
    // The button must exist and be enabled, so a missing or disabled button fails the case instead
    // of the click doing nothing.
    void click(QPushButton *button);

    QTemporaryDir m_dir;
    QString m_server, m_user, m_password, m_folder;
    // Counts init() calls, so each data row gets a folder of its own: sunucu1, sunucu2.
    int m_round = 0;
};

QVariant tst_server_company_window::committed(const QString &database, const QString &sql,
                                              const QVariantHash &params) const
{
    fb::Database connection;
    connection.setParams({database, m_user, m_password});
    connection.open();
    fb::Transaction transaction(connection);
    return fb::Query::scalar(transaction, sql, params);
}

void tst_server_company_window::addDebtor(const QString &database, const QString &name) const
{
    fb::Database connection;
    connection.setParams({database, m_user, m_password});
    connection.open();
    fb::Transaction transaction(connection);
    fb::Query insert(transaction);
    insert.setSql(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, :BORCLU)"_s);
    insert.setParam(u"BORCLU"_s, name);
    insert.exec();
    transaction.commit();
}

void tst_server_company_window::click(QPushButton *button)
{
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_server_company_window::initTestCase()
{
    m_server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!m_server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    // The program's folder holds a template too, as a desk's may: it is not
    // the one a server folder's company is made from.
    const QString program = m_dir.filePath(u"program"_s);
    Installation(m_user, m_password).create(program, {u"MASA"_s, u"ALİ"_s, u"gizli"_s});
    // The Ayarlar folder is made before the settings file is written.
    QVERIFY(QDir(program).mkpath(u"Ayarlar"_s));
    ProgramFolder::setPath(program);
    // The user and password are written once, for all rounds; the database folder is written in
    // init() for each round.
    IniFile settings(ProgramFolder::settingsFile(u"Db_Ayar.ini"_s));
    settings.writeString(u"DB_YOL"_s, u"Kullanici"_s, m_user);
    settings.writeString(u"DB_YOL"_s, u"Sifre"_s, m_password);
}

void tst_server_company_window::init()
{
    m_folder = m_dir.filePath(u"sunucu%1"_s.arg(++m_round));
    Installation(m_user, m_password).create(m_folder, {u"SUNUCU"_s, u"ALİ"_s, u"gizli"_s});
    // The folder written is the server-prefixed one, so the window opens its registry through the
    // server.
    IniFile(ProgramFolder::settingsFile(u"Db_Ayar.ini"_s)).writeString(u"DB_YOL"_s, u"Veri Tabani Yol"_s, servedFolder());
}

void tst_server_company_window::cleanupTestCase()
{
    ProgramFolder::setPath({});
}

void tst_server_company_window::savingMakesTheDatabaseFromTheServersTemplate_data()
{
    QTest::addColumn<bool>("templateOnServer");
    QTest::newRow("template under the server folder") << true;
    QTest::newRow("no template under the server folder") << false;
}

void tst_server_company_window::savingMakesTheDatabaseFromTheServersTemplate()
{
    QFETCH(bool, templateOnServer);
    const QString servedTemplate = DatabasePaths::templateDatabase(servedFolder());
    // With a template, the marker is added to it through the server; without one, the file is
    // removed by its local path.
    if (templateOnServer)
        addDebtor(servedTemplate, marker);
    else
        QVERIFY(QFile::remove(DatabasePaths::templateDatabase(m_folder)));
    const QString registryFile = DatabasePaths::registryDatabase(servedFolder());
    const QString countCompanies = u"SELECT COUNT(*) FROM FIRMA_TANIM"_s;
    // Counted before the window opens, to compare after Kaydet.
    const qint64 companies = committed(registryFile, countCompanies).toLongLong();
    const QStringList filesBefore = databaseFiles();

    TFrm_DataModule_Firma registry(m_user, m_password);
    registry.openDatabase(registryFile);
    TFrm_Firma_Tanimlari window(registry);
    // A fixed clock makes the new database name known in advance.
    window.setClock([] { return addedAt; });
    window.show();
    window.activateWindow();
    // The window must be active so that the typed keys reach its focused field.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    click(window.button(u"Firma Ekle"_s));
    // "Firma Ekle" leaves the focus in the field that is later read back as FIRMA_KODU.
    QTest::keyClicks(QApplication::focusWidget(), u"YENI"_s);
    // Made before Kaydet so that any message the save shows is caught and recorded.
    ScopedMessageResponder messages;
    click(window.button(u"Kaydet"_s));

    if (templateOnServer) {
        // On success no message is shown, one row is added to FIRMA_TANIM and its DATA_YOL is the
        // clock's name.
        QCOMPARE(messages.requests().size(), 0);
        QCOMPARE(committed(registryFile, countCompanies).toLongLong(), companies + 1);
        QCOMPARE(committed(registryFile, u"SELECT DATA_YOL FROM FIRMA_TANIM WHERE FIRMA_KODU = :KOD"_s,
                           {{u"KOD"_s, u"YENI"_s}}).toString(), u"2024_14_05_33"_s);
        const QString created = DatabasePaths::companyDatabase(servedFolder(), u"2024_14_05_33"_s);
        // The new database's debtor is the marker, so it was copied from the server folder's
        // template.
        QCOMPARE(committed(created, u"SELECT BORCLU FROM SENET_BORCLU"_s).toString(), marker);
    } else {
        // Exactly one message is expected; it names the missing template by its server path and
        // says that the company was not saved.
        QCOMPARE(messages.requests().size(), 1);
        const QString text = messages.requests().first().text;
        QVERIFY2(text.contains(u"Boş veri tabanı bulunamadı: "_s + servedTemplate), qPrintable(text));
        QVERIFY2(text.contains(u"firma kaydedilmedi"_s), qPrintable(text));
        // Neither the registry nor the folder has changed.
        QCOMPARE(committed(registryFile, countCompanies).toLongLong(), companies);
        QCOMPARE(databaseFiles(), filesBefore);
        // The unsaved entry is abandoned with "Vazgeç", which must still be enabled.
        click(window.button(u"Vazgeç"_s));
    }
}

// QTEST_MAIN rather than the GUI-less form, since the window needs a QApplication.
QTEST_MAIN(tst_server_company_window)
#include "tst_server_company_window.moc"
