// Two desks changing the same rows of one company through a Firebird server:
// a save never writes over what the other desk saved meanwhile, an edit
// starts from the row as it is now, and keys refused by the other desk's
// work are told in Turkish.

#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "fb/Query.h"
#include "register/RegisterEditCycle.h"
#include "register/TFrm_Senet_Ekle.h"
#include "register/TFrm_Tahsilat.h"
#include "settings/DatabasePaths.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/editors/EditorWidget.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The exact question the save path must show when another desk changed the row after this desk
// read it. Tests compare it whole, so any change to the wording has to be made here as well.
const QString changedQuestion =
    u"Bu kayıt başka bir masada değiştirildi. Diğer masanın değerlerini görmek istiyor musunuz?"_s;
// The notice expected when the row being saved was removed by the other desk.
// collectionWindowTellsOfADeletion compares it whole.
const QString deletedNotice = u"Bu kayıt başka bir masada silindi; değişiklikleriniz kaydedilemedi."_s;

// One program instance: its data module on the served company and the
// register's edit cycle over it.
struct Desk
{
    // Members are built in declaration order, so `data` exists before `cycle` takes it. Each Desk
    // builds and opens its own data module, so a second Desk's commit is not what this desk's
    // loaded datasets hold.
    Desk(const QString &user, const QString &password, const QString &companyFile)
        : data(user, password)
        , cycle(data)
    {
        // The company file is attached before the main window's datasets are opened over it.
        data.openDatabase(companyFile);
        data.openMainWindowDatasets();
    }

    // Sets the debtor field straight on the dataset, without any editor, and raises Kayit_Degisti
    // to 1. That flag lets the cycle treat the row as changed, and later checks read it back to
    // see whether a declined save left it in place.
    void type(const QString &field, const QString &value)
    {
        data.Tbl_Senet_Borclu.setValue(field, value);
        cycle.setKayit_Degisti(1);
    }

    // Reads through a fresh transaction on this desk's database rather than through its datasets.
    // The answer is therefore what the server has committed, which is how the cases see whether a
    // save reached it.
    QString committed(const QString &sql)
    {
        fb::Transaction reading(data.Database);
        return fb::Query::scalar(reading, sql).toString();
    }

    TFrm_DataModule data;
    RegisterEditCycle cycle;
};

// Types `text` into the window's editor of `field` as a person does: the
// field cleared with its keys, then the text key by key.
void typeInto(BoundEntryWindow &window, const QString &field, const QString &text)
{
    // Keys go to the editor's focus proxy, the widget that actually takes input, so the editor's
    // own key handling sees them.
    QWidget *editor = window.editor(field)->focusProxy();
    editor->setFocus();
    // Ctrl+A then Delete empties the field through its keys, so the old text is not merely
    // prefixed by what is typed next.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
}

// Returns what the editor itself holds. The cases check this separately from the dataset field,
// because the screen and the row could disagree.
QString shown(BoundEntryWindow &window, const QString &field)
{
    return window.editor(field)->result().value.toString();
}

} // namespace

class tst_server_overwrite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void debtorSaveUnderAnotherDesksSaveAsks();
    void changeStartsFromTheOtherDesksSave();
    void debtorDeletedElsewhereIsToldAndNotEdited();
    void noteWindowKeepsOrDropsWhatWasTyped();
    void collectionWindowTellsOfADeletion();
    void additionsToADebtorDeletedElsewhereAreExplained();

private:
    // Holds the installation for the whole run of this test object.
    QTemporaryDir m_dir;
    QString m_user, m_password, m_companyFile;
};

void tst_server_overwrite::initTestCase()
{
    // The server name and credentials come from the environment. Without the server name the case
    // stops at the QVERIFY2 below before anything is installed.
    const QString server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    const QString folder = m_dir.path() + u"/kurulum"_s;
    // A fresh installation in the temporary folder; its dataYol selects the company database used
    // by every desk.
    const InstallationResult installation =
        Installation(m_user, m_password).create(folder, {u"ORTAK"_s, u"ALİ"_s, u"gizli"_s});
    // Joining with ':' gives Firebird's "server:path" form, so every desk reaches the installation
    // through the server rather than as a local file.
    m_companyFile = DatabasePaths::companyDatabase(server + u':' + folder, installation.dataYol);
}

// Each case starts from one debtor with one note and one collection.
void tst_server_overwrite::init()
{
    // This desk exists only for the reset and is destroyed when init returns. The notes and
    // collections are deleted before the debtors they point to.
    Desk setup(m_user, m_password, m_companyFile);
    for (const QString &table : {u"SENET_TUTAR"_s, u"SENET_TAHSILAT"_s, u"SENET_BORCLU"_s})
        setup.data.Database.executeImmediate(u"DELETE FROM "_s + table);
    // Exactly one debtor is present after this insert. The two INSERT ... SELECT statements below
    // therefore each add one row: a 100 TL note and a 30 TL collection, both pointing at that
    // debtor.
    setup.data.Database.executeImmediate(
        u"INSERT INTO SENET_BORCLU (ID, BORCLU, TELEFON_1, ADRES_1) "
        "VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'IŞIL ÖZTÜRK', '111', 'ESKİ ADRES')"_s);
    setup.data.Database.executeImmediate(
        u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TUTAR, PARA_BIRIMI, TAKIP_NO, ODENDI) "
        "SELECT NEXT VALUE FOR GEN_SENET_TUTAR_ID, ID, 100, 'TL', 'T1', 0 FROM SENET_BORCLU"_s);
    setup.data.Database.executeImmediate(
        u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TUTAR, PARA_BIRIMI, TAHSILAT_NO) "
        "SELECT NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, ID, 30, 'TL', 'H1' FROM SENET_BORCLU"_s);
}

// Both desks start editing the same debtor, and the second saves first. The first desk's save then
// meets a row changed after it was read.
void tst_server_overwrite::debtorSaveUnderAnotherDesksSaveAsks()
{
    Desk first(m_user, m_password, m_companyFile);
    Desk second(m_user, m_password, m_companyFile);
    first.cycle.kayitDegistir();
    first.type(u"TELEFON_1"_s, u"BİRİNCİ"_s);

    second.cycle.kayitDegistir();
    second.type(u"TELEFON_1"_s, u"İKİNCİ"_s);
    QVERIFY(second.cycle.kaydet());

    {
        // Answers No to every message box inside this block and records each request, so the count
        // and text of what was asked can be checked.
        ScopedMessageResponder answers(QMessageBox::No);
        QVERIFY(!first.cycle.kaydet());
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).text, changedQuestion);
        QCOMPARE(answers.requests().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    }
    // Hayır: what was typed stays, nothing is written.
    QCOMPARE(first.data.Tbl_Senet_Borclu.state(), fb::Dataset::State::Edit);
    QCOMPARE(first.data.Tbl_Senet_Borclu.text(u"TELEFON_1"_s), u"BİRİNCİ"_s);
    // After the declined save, the change flag is still 1 and TELEFON_1 committed on the server is
    // still the second desk's value.
    QCOMPARE(first.cycle.Kayit_Degisti(), 1);
    QCOMPARE(second.committed(u"SELECT TELEFON_1 FROM SENET_BORCLU"_s), u"İKİNCİ"_s);

    // A later save meets the change again; Evet shows the other desk's row.
    {
        // Answering Yes still makes the save return false. The first desk's row drops what was
        // typed and returns to Browse showing the committed value.
        ScopedMessageResponder answers(QMessageBox::Yes);
        QVERIFY(!first.cycle.kaydet());
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).text, changedQuestion);
    }
    QCOMPARE(first.data.Tbl_Senet_Borclu.state(), fb::Dataset::State::Browse);
    QCOMPARE(first.data.Tbl_Senet_Borclu.text(u"TELEFON_1"_s), u"İKİNCİ"_s);
    QCOMPARE(second.committed(u"SELECT TELEFON_1 FROM SENET_BORCLU"_s), u"İKİNCİ"_s);
    // Now that the first desk holds the other desk's row, its next save goes through without any
    // message box at all.
    ScopedMessageResponder none;
    QVERIFY(first.cycle.kaydet());
    QVERIFY(none.requests().isEmpty());
}

void tst_server_overwrite::changeStartsFromTheOtherDesksSave()
{
    Desk first(m_user, m_password, m_companyFile);
    Desk second(m_user, m_password, m_companyFile);
    // Both desks read 111 when they open. The second desk then commits 222, which the first desk's
    // loaded row does not show yet.
    QCOMPARE(first.data.Tbl_Senet_Borclu.text(u"TELEFON_1"_s), u"111"_s);

    second.cycle.kayitDegistir();
    second.type(u"TELEFON_1"_s, u"222"_s);
    QVERIFY(second.cycle.kaydet());

    // F6 at the first desk reads the row again before the change starts.
    first.cycle.kayitDegistir();
    // kayitDegistir has to reload the row before editing starts; otherwise this would still read
    // 111.
    QCOMPARE(first.data.Tbl_Senet_Borclu.text(u"TELEFON_1"_s), u"222"_s);
    first.type(u"ADRES_1"_s, u"YENİ ADRES"_s);
    ScopedMessageResponder none;
    // Only ADRES_1 was changed here. The committed checks show that TELEFON_1 stays at the second
    // desk's 222 instead of being written back as 111.
    QVERIFY(first.cycle.kaydet());
    QVERIFY(none.requests().isEmpty());
    QCOMPARE(second.committed(u"SELECT TELEFON_1 FROM SENET_BORCLU"_s), u"222"_s);
    QCOMPARE(second.committed(u"SELECT ADRES_1 FROM SENET_BORCLU"_s), u"YENİ ADRES"_s);
}

void tst_server_overwrite::debtorDeletedElsewhereIsToldAndNotEdited()
{
    Desk first(m_user, m_password, m_companyFile);
    Desk second(m_user, m_password, m_companyFile);
    {
        ScopedMessageResponder answers(QMessageBox::Yes);
        // The Yes answer confirms the deletion at the second desk, and kaydet commits it.
        second.cycle.kayitSil();
        QVERIFY(second.cycle.kaydet());
    }
    ScopedMessageResponder answers;
    // Starting an edit on a row deleted elsewhere must give one notice and no edit.
    first.cycle.kayitDegistir();
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().at(0).text, u"Bu kayıt başka bir masada silinmiş; değiştirilemez."_s);
    // Afterwards the dataset is in Browse, holds no row, and the debtor panel is disabled, so
    // nothing is left to type into.
    QCOMPARE(first.data.Tbl_Senet_Borclu.state(), fb::Dataset::State::Browse);
    QVERIFY(first.data.Tbl_Senet_Borclu.isEmpty());
    QVERIFY(!first.cycle.isDebtorPanelEnabled());
}

// The note window, worked by keys and clicks: the other desk's save of the
// same note is met at Kaydet; Hayır keeps the typed amount on screen and in
// the row, Evet shows the other desk's amount.
void tst_server_overwrite::noteWindowKeepsOrDropsWhatWasTyped()
{
    Desk first(m_user, m_password, m_companyFile);
    Desk second(m_user, m_password, m_companyFile);
    // The note is put into edit before its window opens; the window then works on the first desk's
    // current note.
    first.data.Tbl_Senet_Tutar.edit();
    TFrm_Senet_Ekle window(first.data, 0);
    window.show();
    typeInto(window, u"PARA_BIRIMI"_s, u"USD"_s);

    // The second desk changes the same note directly on its dataset. commitRetaining commits the
    // change while keeping that desk's transaction open.
    second.data.Tbl_Senet_Tutar.edit();
    second.data.Tbl_Senet_Tutar.setValue(u"PARA_BIRIMI"_s, u"EUR"_s);
    second.data.Tbl_Senet_Tutar.post();
    second.data.Transaction.commitRetaining();

    {
        ScopedMessageResponder answers(QMessageBox::No);
        QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).text, changedQuestion);
    }
    // After No, the window stays open, USD is both on screen and in the first desk's row, and the
    // server still holds EUR.
    QVERIFY(window.isVisible());
    QCOMPARE(shown(window, u"PARA_BIRIMI"_s), u"USD"_s);
    QCOMPARE(first.data.Tbl_Senet_Tutar.text(u"PARA_BIRIMI"_s), u"USD"_s);
    QCOMPARE(second.committed(u"SELECT PARA_BIRIMI FROM SENET_TUTAR"_s), u"EUR"_s);

    {
        ScopedMessageResponder answers(QMessageBox::Yes);
        QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
        QCOMPARE(answers.requests().size(), 1);
    }
    // After Yes, the window stays open and both the editor and the dataset show EUR.
    QVERIFY(window.isVisible());
    QCOMPARE(shown(window, u"PARA_BIRIMI"_s), u"EUR"_s);
    QCOMPARE(first.data.Tbl_Senet_Tutar.text(u"PARA_BIRIMI"_s), u"EUR"_s);

    // From the other desk's values on, the change goes through.
    typeInto(window, u"NOTLAR"_s, u"GÖRÜLDÜ"_s);
    ScopedMessageResponder none;
    QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
    QVERIFY(none.requests().isEmpty());
    // This Kaydet asks nothing and closes the window. The first desk then commits its own
    // transaction before the server is read.
    QVERIFY(!window.isVisible());
    first.data.Transaction.commitRetaining();
    // The concatenation 'EUR' || ' ' || 'GÖRÜLDÜ' gives "EUR GÖRÜLDÜ" only if the reloaded
    // currency and the typed note reached the same row together.
    QCOMPARE(second.committed(u"SELECT PARA_BIRIMI || ' ' || NOTLAR FROM SENET_TUTAR"_s), u"EUR GÖRÜLDÜ"_s);
}

void tst_server_overwrite::collectionWindowTellsOfADeletion()
{
    Desk first(m_user, m_password, m_companyFile);
    Desk second(m_user, m_password, m_companyFile);
    first.data.Tbl_Senet_Tahsilat.edit();
    TFrm_Tahsilat window(first.data, 0);
    window.show();
    typeInto(window, u"PARA_BIRIMI"_s, u"USD"_s);

    // The second desk removes the only collection and commits, while the first desk's window still
    // shows it in edit.
    second.data.Tbl_Senet_Tahsilat.remove();
    second.data.Transaction.commitRetaining();

    ScopedMessageResponder answers;
    QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().at(0).text, deletedNotice);
    // After the notice, the window closes, the first desk's collection dataset is empty, and the
    // server counts 0 collections.
    QVERIFY(!window.isVisible());
    QVERIFY(first.data.Tbl_Senet_Tahsilat.isEmpty());
    QCOMPARE(second.committed(u"SELECT COUNT(*) FROM SENET_TAHSILAT"_s), u"0"_s);
}

void tst_server_overwrite::additionsToADebtorDeletedElsewhereAreExplained()
{
    Desk first(m_user, m_password, m_companyFile);
    Desk second(m_user, m_password, m_companyFile);
    {
        ScopedMessageResponder answers(QMessageBox::Yes);
        second.cycle.kayitSil();
        QVERIFY(second.cycle.kaydet());
    }

    first.data.Tbl_Senet_Tutar.append();
    // The debtor ID comes from the first desk's still-loaded debtor row, which the second desk has
    // already deleted on the server.
    first.data.Tbl_Senet_Tutar.setValue(u"SENET_BORCLU_ID"_s, first.data.Tbl_Senet_Borclu.value(u"ID"_s));
    first.data.Tbl_Senet_Tutar.setValue(u"PARA_BIRIMI"_s, u"TL"_s);
    TFrm_Senet_Ekle window(first.data, 1);
    window.show();
    ScopedMessageResponder answers;
    // The server refuses the new note. The message starts with the explanation and carries the
    // server's constraint name. The window stays open, so the entry is not thrown away.
    QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
    QCOMPARE(answers.requests().size(), 1);
    QVERIFY2(answers.requests().at(0).text.startsWith(
                 u"Bu senedin borçlusu başka bir masada silinmiş; senet kaydedilemedi.\n\n"_s),
             qPrintable(answers.requests().at(0).text));
    // The client's own words follow the explanation.
    QVERIFY(answers.requests().at(0).text.contains(u"FK_SENET_TUTAR_SENET_BORCLU"_s));
    QVERIFY(window.isVisible());
}

QTEST_MAIN(tst_server_overwrite)
#include "tst_server_overwrite.moc"
