// The main window of one desk worked by keys while another desk saves the
// same debtor through the server: F6 starts from the other desk's save, and
// F2 asks before anything would be written over it.

#include "app/MainWindowDebtorPanel.h"
#include "app/TFRMANAFORM.h"
#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "fb/Query.h"
#include "register/RegisterEditCycle.h"
#include "settings/DatabasePaths.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Compared whole against the question shown on F2.
const QString changedQuestion =
    u"Bu kayıt başka bir masada değiştirildi. Diğer masanın değerlerini görmek istiyor musunuz?"_s;

// Sends the key to whatever widget has focus at that moment, so each key goes where the window
// last put focus, as with a person's keyboard.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

class tst_server_overwrite_window : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void f2AsksBeforeWritingOverAnotherDesk();

private:
    // The other desk saves `value` into the debtor's `field` and commits.
    void otherDeskSaves(const QString &field, const QString &value);
    QString committed(const QString &column);

    QTemporaryDir m_dir;
    // A separate program folder, so this run's settings folder is its own.
    QTemporaryDir m_programDir;
    QString m_user, m_password, m_companyFile;
    // Held by pointer so that cleanupTestCase can destroy the window before the data it shows.
    std::unique_ptr<TFrm_DataModule> m_data;
    std::unique_ptr<TFRMANAFORM> m_window;
};

void tst_server_overwrite_window::initTestCase()
{
    const QString server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    const QString folder = m_dir.path() + u"/kurulum"_s;
    const InstallationResult installation =
        Installation(m_user, m_password).create(folder, {u"ORTAK"_s, u"ALİ"_s, u"gizli"_s});
    m_companyFile = DatabasePaths::companyDatabase(server + u':' + folder, installation.dataYol);

    // The program folder gets an Ayarlar subfolder and is set as the program path before the data
    // module and window are built.
    QDir(m_programDir.path()).mkdir(u"Ayarlar"_s);
    ProgramFolder::setPath(m_programDir.path());
    m_data = std::make_unique<TFrm_DataModule>(m_user, m_password);
    m_data->openDatabase(m_companyFile);
    // The debtor is inserted before the main window's datasets open, so they open with this row
    // loaded.
    m_data->Database.executeImmediate(u"INSERT INTO SENET_BORCLU (ID, BORCLU, TELEFON_1) "
                                      "VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'ESKİ AD', '111')"_s);
    m_data->openMainWindowDatasets();
    m_window = std::make_unique<TFRMANAFORM>(*m_data);
}

void tst_server_overwrite_window::cleanupTestCase()
{
    // The window goes first because it is built over the data module; the program path is cleared
    // last.
    m_window.reset();
    m_data.reset();
    ProgramFolder::setPath({});
}

// Each call builds, opens and destroys its own data module. It edits the current debtor, the only
// one inserted, posts the change and commits it.
void tst_server_overwrite_window::otherDeskSaves(const QString &field, const QString &value)
{
    TFrm_DataModule other(m_user, m_password);
    other.openDatabase(m_companyFile);
    other.openMainWindowDatasets();
    other.Tbl_Senet_Borclu.edit();
    other.Tbl_Senet_Borclu.setValue(field, value);
    other.Tbl_Senet_Borclu.post();
    other.Transaction.commitRetaining();
}

// A fresh data module and transaction per call, so the result is the server's committed value
// rather than the row m_data holds.
QString tst_server_overwrite_window::committed(const QString &column)
{
    TFrm_DataModule reader(m_user, m_password);
    reader.openDatabase(m_companyFile);
    fb::Transaction reading(reader.Database);
    return fb::Query::scalar(reading, u"SELECT "_s + column + u" FROM SENET_BORCLU"_s).toString();
}

void tst_server_overwrite_window::f2AsksBeforeWritingOverAnotherDesk()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The other desk commits before F6, so F6 must read 222 rather than the 111 that m_data
    // loaded.
    otherDeskSaves(u"TELEFON_1"_s, u"222"_s);

    // F6 reads the debtor again: the panel starts from the other desk's save.
    pressKey(Qt::Key_F6);
    VerticalGrid *panel = m_window->debtorPanel()->grid();
    QVERIFY(panel->isEditing());
    QCOMPARE(m_data->Tbl_Senet_Borclu.text(u"TELEFON_1"_s), u"222"_s);
    // After F6 the focused widget is the panel's editor. Ctrl+A and typing replace its text, and
    // the later check finds this text in BORCLU.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"YENI AD"_s);
    pressKey(Qt::Key_Return);

    // Meanwhile the other desk saves the same debtor once more.
    otherDeskSaves(u"TELEFON_1"_s, u"333"_s);
    {
        ScopedMessageResponder answers(QMessageBox::No);
        pressKey(Qt::Key_F2);
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).text, changedQuestion);
    }
    // After No, nothing is written: BORCLU is still ESKİ AD on the server, and TELEFON_1 keeps the
    // other desk's 333. The local row keeps YENI AD, and the panel stays enabled.
    QCOMPARE(committed(u"BORCLU"_s), u"ESKİ AD"_s);
    QCOMPARE(committed(u"TELEFON_1"_s), u"333"_s);
    QCOMPARE(m_data->Tbl_Senet_Borclu.text(u"BORCLU"_s), u"YENI AD"_s);
    QVERIFY(panel->isEnabled());

    {
        ScopedMessageResponder answers(QMessageBox::Yes);
        pressKey(Qt::Key_F2);
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).text, changedQuestion);
    }
    // After Yes, the local row shows the server's values: ESKİ AD and 333.
    QCOMPARE(m_data->Tbl_Senet_Borclu.text(u"BORCLU"_s), u"ESKİ AD"_s);
    QCOMPARE(m_data->Tbl_Senet_Borclu.text(u"TELEFON_1"_s), u"333"_s);
    QCOMPARE(committed(u"TELEFON_1"_s), u"333"_s);
}

QTEST_MAIN(tst_server_overwrite_window)
#include "tst_server_overwrite_window.moc"
