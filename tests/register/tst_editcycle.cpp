/*
 * Drives RegisterEditCycle's add, change, delete, save, cancel and exit commands against a
 * SeededCompany database. Each test checks both the open datasets and what another connection sees
 * as committed. ScopedMessageResponder answers each message box a command raises and records its
 * text, caption, icon and buttons, so a test can check the question and choose the answer. Changes
 * stay in the module's transaction until kaydet or vazgec ends it, or until closeDatabase commits
 * whatever is left. Kayit_Degisti is the pending-changes flag that decides whether a command first
 * asks to save.
 */
#include "SeededCompany.h"

#include "register/RegisterEditCycle.h"
#include "ui/ScopedMessageResponder.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Expected word for word: the pending-changes question raised before a command, the exit question,
// and the delete confirmation.
const QString pendingQuestion = u"Yaptığınız değişiklikleri kaydetmek istiyor musunuz?"_s;
const QString exitQuestion = u"Programdan çıkmak istiyor musunuz?"_s;
const QString deleteQuestion = u"Borçlunun tüm senet ve tahsilatlarını silmek istiyor musunuz?"_s;

// The detail datasets then show only this debtor's notes and collections, which the counts in the
// delete tests rely on.
void locateDebtor(TFrm_DataModule &module, qint64 id)
{
    QVERIFY(module.Tbl_Senet_Borclu.locate(u"ID"_s, id));
}

// Renames the current debtor and posts it into the register's transaction,
// as the debtor panel does, with the change flag set.
void renameCurrentDebtor(TFrm_DataModule &module, RegisterEditCycle &cycle, const QString &name)
{
    module.Tbl_Senet_Borclu.edit();
    module.Tbl_Senet_Borclu.setValue(u"BORCLU"_s, name);
    module.Tbl_Senet_Borclu.post();
    // Posting alone leaves the flag at 0, as exitClearsPrintSelectionAndCommits shows; only the
    // flag makes commands ask the pending question.
    cycle.setKayit_Degisti(1);
}

} // namespace

class TestEditCycle : public QObject
{
    Q_OBJECT
private slots:
    void kayitEkleAsksTheViewInOrder();
    void kayitEkleThenVazgecLeavesNoDebtor();
    void kayitEkleThenKaydetStoresDebtorWithOnlyItsId();
    void kayitSilThenConfirmOrDrop_data();
    void kayitSilThenConfirmOrDrop();
    void kayitSilAnsweredNoChangesNothing();
    void kayitSilOnEmptyListWarns();
    void kayitDegistirOnEmptyListStoresRowOnlyOnKaydet_data();
    void kayitDegistirOnEmptyListStoresRowOnlyOnKaydet();
    void pendingQuestionSavesOrDrops_data();
    void pendingQuestionSavesOrDrops();
    void noQuestionWithoutPendingChanges();
    void kaydetKeepsCurrentDebtor();
    void exitClearsPrintSelectionAndCommits();
    void exitAnsweredNoChangesNothing();
    void failedPostIsShownAndStopsTheCommand();
};

void TestEditCycle::kayitEkleAsksTheViewInOrder()
{
    SeededCompany company;
    RegisterEditCycle cycle(*company.module);
    // Signals are logged in arrival order, so the comparison checks their order as well as their
    // presence.
    QStringList calls;
    connect(&cycle, &RegisterEditCycle::upperTabRequested, this,
            [&](int index) { calls << u"tab %1"_s.arg(index); });
    connect(&cycle, &RegisterEditCycle::debtorFilterClearRequested, this, [&] { calls << u"filter"_s; });
    connect(&cycle, &RegisterEditCycle::debtorPanelEnabledChanged, this,
            [&](bool on) { calls << (on ? u"panel on"_s : u"panel off"_s); });
    connect(&cycle, &RegisterEditCycle::debtorNameFocusRequested, this, [&] {
        // The new row is already stored and being edited when the name gets the focus.
        calls << u"focus %1"_s.arg(int(company.module->Tbl_Senet_Borclu.state()));
    });

    cycle.kayitEkle();

    const QStringList expected = {u"tab 0"_s, u"filter"_s, u"panel on"_s,
                                  u"focus %1"_s.arg(int(fb::Dataset::State::Edit))};
    QCOMPARE(calls, expected);
    QVERIFY(cycle.isDebtorPanelEnabled());
    // The seed holds three debtors, so the added one makes four; the detail tables follow the new
    // debtor and are empty.
    QCOMPARE(company.module->Tbl_Senet_Borclu.recordCount(), 4);
    QCOMPARE(company.module->Tbl_Senet_Tutar.recordCount(), 0);
    QCOMPARE(company.module->Tbl_Senet_Tahsilat.recordCount(), 0);
}

void TestEditCycle::kayitEkleThenVazgecLeavesNoDebtor()
{
    SeededCompany company;
    RegisterEditCycle cycle(*company.module);
    cycle.kayitEkle();
    // vazgec rolls the insert back, so the row is gone from the dataset and from the table that
    // closeDatabase later commits.
    QVERIFY(cycle.vazgec());

    QCOMPARE(company.module->Tbl_Senet_Borclu.recordCount(), 3);
    QCOMPARE(company.module->Tbl_Senet_Borclu.state(), fb::Dataset::State::Browse);
    QVERIFY(!cycle.isDebtorPanelEnabled());
    company.module->closeDatabase(); // commits whatever were left open
    QCOMPARE(company.committedCount(u"SENET_BORCLU"_s), 3);
}

void TestEditCycle::kayitEkleThenKaydetStoresDebtorWithOnlyItsId()
{
    SeededCompany company;
    RegisterEditCycle cycle(*company.module);
    cycle.kayitEkle();
    // The ID is read before kaydet so the test can check afterwards that the same debtor is still
    // current.
    const qint64 newId = company.module->Tbl_Senet_Borclu.integer(u"ID"_s);
    QVERIFY(cycle.kaydet());

    QCOMPARE(company.committedCount(u"SENET_BORCLU"_s), 4);
    // Only ID was set, so every other checked debtor column is stored as NULL.
    QCOMPARE(company.committed(u"SELECT COUNT(*) FROM SENET_BORCLU WHERE ID = %1 AND BORCLU IS NULL "
                               "AND ADRES_1 IS NULL AND KEFIL IS NULL AND NOTLAR IS NULL"_s.arg(newId))
                 .toInt(),
             1);
    QCOMPARE(company.module->Tbl_Senet_Borclu.integer(u"ID"_s), newId);
    QVERIFY(!cycle.isDebtorPanelEnabled());
    QCOMPARE(cycle.Kayit_Degisti(), 0);
}

void TestEditCycle::kayitSilThenConfirmOrDrop_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("debtors");
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("collections");
    // The seed holds 3 debtors, 3 notes and 1 collection, and debtor 1 owns 2 notes and the
    // collection. So Kaydet leaves 3-1=2, 3-2=1 and 1-1=0, while Vazgeç keeps 3, 3 and 1.
    QTest::newRow("Kaydet removes them for good") << true << 2 << 1 << 0;
    QTest::newRow("Vazgeç brings them back") << false << 3 << 3 << 1;
}

void TestEditCycle::kayitSilThenConfirmOrDrop()
{
    QFETCH(bool, save);
    SeededCompany company;
    TFrm_DataModule &module = *company.module;
    RegisterEditCycle cycle(module);
    locateDebtor(module, 1);
    {
        // The responder lives only in this block, so the later kaydet or vazgec runs without one.
        ScopedMessageResponder responder(QMessageBox::Yes);
        cycle.kayitSil();
        QCOMPARE(responder.requests().size(), 1);
        QCOMPARE(responder.requests().at(0).text, deleteQuestion);
        QCOMPARE(responder.requests().at(0).caption, u"Dikkat"_s);
        QCOMPARE(responder.requests().at(0).icon, QMessageBox::Warning);
        QCOMPARE(responder.requests().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    }
    // The debtor leaves the open dataset at once but nothing is committed yet; deleting does not
    // set the flag.
    QCOMPARE(module.Tbl_Senet_Borclu.recordCount(), 2);
    QVERIFY(!module.Tbl_Senet_Borclu.locate(u"ID"_s, 1));
    QCOMPARE(cycle.Kayit_Degisti(), 0);

    QVERIFY(save ? cycle.kaydet() : cycle.vazgec());
    // closeDatabase commits anything still open, so the counts show the finished outcome of Kaydet
    // or Vazgeç.
    module.closeDatabase();

    QTEST(int(company.committedCount(u"SENET_BORCLU"_s)), "debtors");
    QTEST(int(company.committedCount(u"SENET_TUTAR"_s)), "notes");
    QTEST(int(company.committedCount(u"SENET_TAHSILAT"_s)), "collections");
}

void TestEditCycle::kayitSilAnsweredNoChangesNothing()
{
    SeededCompany company;
    RegisterEditCycle cycle(*company.module);
    locateDebtor(*company.module, 1);
    ScopedMessageResponder responder(QMessageBox::No);
    cycle.kayitSil();
    QCOMPARE(company.module->Tbl_Senet_Borclu.recordCount(), 3);
    QCOMPARE(company.module->Tbl_Senet_Tutar.recordCount(), 2);
    QCOMPARE(company.module->Tbl_Senet_Tahsilat.recordCount(), 1);
}

void TestEditCycle::kayitSilOnEmptyListWarns()
{
    // With false the debtor list starts empty, as the zero count in the empty-list tests bears
    // out.
    SeededCompany company(false);
    RegisterEditCycle cycle(*company.module);
    // A default responder only records; the warning offers just Ok.
    ScopedMessageResponder responder;
    cycle.kayitSil();
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).text, u"Silinecek kayıt bulunamadı !"_s);
    QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
    QCOMPARE(responder.requests().at(0).icon, QMessageBox::Warning);
    QCOMPARE(responder.requests().at(0).buttons, QMessageBox::Ok);
    QCOMPARE(company.module->Tbl_Senet_Borclu.state(), fb::Dataset::State::Browse);
}

void TestEditCycle::kayitDegistirOnEmptyListStoresRowOnlyOnKaydet_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("stored");
    QTest::newRow("Kaydet") << true << 1;
    QTest::newRow("Vazgeç") << false << 0;
}

void TestEditCycle::kayitDegistirOnEmptyListStoresRowOnlyOnKaydet()
{
    QFETCH(bool, save);
    SeededCompany company(false);
    fb::Dataset &debtors = company.module->Tbl_Senet_Borclu;
    RegisterEditCycle cycle(*company.module);
    // On an empty list kayitDegistir opens an insert instead of an edit; the row lives only in the
    // dataset buffer, so recordCount stays 0 until kaydet posts it.
    cycle.kayitDegistir();
    QCOMPARE(debtors.state(), fb::Dataset::State::Insert);
    QVERIFY(cycle.isDebtorPanelEnabled());
    debtors.setValue(u"BORCLU"_s, u"YENİ BORÇLU"_s);
    QCOMPARE(debtors.recordCount(), 0); // nothing written yet

    QVERIFY(save ? cycle.kaydet() : cycle.vazgec());
    company.module->closeDatabase();
    QTEST(int(company.committedCount(u"SENET_BORCLU"_s)), "stored");
}

void TestEditCycle::pendingQuestionSavesOrDrops_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("storedName");
    // Debtor 1 is seeded as ALİ YILMAZ: Yes commits the rename, No rolls it back to the seeded
    // name.
    QTest::newRow("Yes runs Kaydet") << int(QMessageBox::Yes) << u"ALİ YILDIZ"_s;
    QTest::newRow("No runs Vazgeç") << int(QMessageBox::No) << u"ALİ YILMAZ"_s;
}

void TestEditCycle::pendingQuestionSavesOrDrops()
{
    QFETCH(int, answer);
    QFETCH(QString, storedName);
    SeededCompany company;
    TFrm_DataModule &module = *company.module;
    RegisterEditCycle cycle(module);
    locateDebtor(module, 1);
    renameCurrentDebtor(module, cycle, u"ALİ YILDIZ"_s);

    // The answer travels through the data row as an int and is cast back to a button value.
    ScopedMessageResponder responder{QMessageBox::StandardButton(answer)};
    cycle.kayitDegistir();

    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).text, pendingQuestion);
    QCOMPARE(responder.requests().at(0).caption, u"Onay"_s);
    QCOMPARE(responder.requests().at(0).icon, QMessageBox::Information);
    QCOMPARE(responder.requests().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(cycle.Kayit_Degisti(), 0);
    // The command itself goes on after the question.
    QCOMPARE(module.Tbl_Senet_Borclu.state(), fb::Dataset::State::Edit);
    QVERIFY(cycle.isDebtorPanelEnabled());
    QCOMPARE(module.Tbl_Senet_Borclu.text(u"BORCLU"_s), storedName);
    // committed reads through another connection, so this proves the rename was really committed
    // or really dropped.
    QCOMPARE(company.committed(u"SELECT BORCLU FROM SENET_BORCLU WHERE ID = 1"_s).toString(), storedName);
}

void TestEditCycle::noQuestionWithoutPendingChanges()
{
    SeededCompany company;
    RegisterEditCycle cycle(*company.module);
    ScopedMessageResponder responder(QMessageBox::Yes);
    // kayitEkle leaves the flag at 0, so the kayitDegistir after it finds nothing pending and
    // never uses the Yes answer.
    cycle.kayitEkle();
    cycle.kayitDegistir();
    QVERIFY(responder.requests().isEmpty());
}

void TestEditCycle::kaydetKeepsCurrentDebtor()
{
    SeededCompany company;
    TFrm_DataModule &module = *company.module;
    RegisterEditCycle cycle(module);
    locateDebtor(module, 2);
    // Inserted and committed outside the register's transaction, for debtor 2, who was seeded with
    // one note.
    company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TUTAR, ODENDI) "
                          "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 2, 5, 0)"_s);
    QVERIFY(cycle.kaydet());
    // kaydet ends the transaction but returns to debtor 2 instead of the first row.
    QCOMPARE(module.Tbl_Senet_Borclu.integer(u"ID"_s), 2);
    // Re-read completely: a note added from another desk shows up.
    QCOMPARE(module.Tbl_Senet_Tutar.recordCount(), 2);
}

void TestEditCycle::exitClearsPrintSelectionAndCommits()
{
    SeededCompany company;
    TFrm_DataModule &module = *company.module;
    RegisterEditCycle cycle(module);
    locateDebtor(module, 3);
    module.Tbl_Senet_Borclu.edit();
    module.Tbl_Senet_Borclu.setValue(u"BORCLU"_s, u"CAN ÖZTÜRK"_s);
    module.Tbl_Senet_Borclu.post(); // neither confirmed nor dropped: the flag stays 0

    ScopedMessageResponder responder(QMessageBox::Yes);
    // The posted edit raises no save question because the flag is 0, so the only request recorded
    // is the exit question.
    QVERIFY(cycle.programdanCikis());

    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).text, exitQuestion);
    QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
    QCOMPARE(responder.requests().at(0).icon, QMessageBox::Information);
    QVERIFY(!module.Database.isOpen());
    QVERIFY(!module.Tbl_Senet_Borclu.isOpen());
    // IS DISTINCT FROM also counts NULLs, so after exit every note must hold exactly 'False' in
    // YAZDIR.
    QCOMPARE(company.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR IS DISTINCT FROM 'False'"_s)
                 .toInt(),
             0);
    // The posted rename is committed by the exit even though no save was confirmed.
    QCOMPARE(company.committed(u"SELECT BORCLU FROM SENET_BORCLU WHERE ID = 3"_s).toString(),
             u"CAN ÖZTÜRK"_s);
}

void TestEditCycle::exitAnsweredNoChangesNothing()
{
    SeededCompany company;
    TFrm_DataModule &module = *company.module;
    RegisterEditCycle cycle(module);
    locateDebtor(module, 1);
    renameCurrentDebtor(module, cycle, u"ALİ YILDIZ"_s);

    ScopedMessageResponder responder(QMessageBox::No);
    // No returns false and leaves everything as it was: the database open, the flag at 1 and the
    // rename in the buffer.
    QVERIFY(!cycle.programdanCikis());

    QCOMPARE(responder.requests().size(), 1); // no save question after No
    QVERIFY(module.Database.isOpen());
    QCOMPARE(cycle.Kayit_Degisti(), 1);
    QCOMPARE(module.Tbl_Senet_Borclu.text(u"BORCLU"_s), u"ALİ YILDIZ"_s);
    QCOMPARE(module.Tbl_Senet_Tutar.recordCount(), 2);
    // Read in the register's own transaction: a clearing left uncommitted
    // there would never show through another connection.
    QCOMPARE(fb::Query::scalar(module.Transaction,
                               u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR = 'True'"_s).toInt(),
             2);
}

void TestEditCycle::failedPostIsShownAndStopsTheCommand()
{
    SeededCompany company;
    TFrm_DataModule &module = *company.module;
    RegisterEditCycle cycle(module);
    locateDebtor(module, 1);
    cycle.kayitDegistir();
    // 300 characters exceed the BORCLU column, so the post inside kaydet fails in the database.
    module.Tbl_Senet_Borclu.setValue(u"BORCLU"_s, QString(300, u'X')); // longer than the column
    cycle.setKayit_Degisti(1);

    ScopedMessageResponder responder;
    // kaydet returns false and shows the error as a Critical message. The flag, the panel and the
    // Edit state stay, so the name can still be corrected.
    QVERIFY(!cycle.kaydet());

    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).icon, QMessageBox::Critical);
    // The text comes from the database error, so only its presence is checked.
    QVERIFY(!responder.requests().at(0).text.isEmpty());
    QCOMPARE(cycle.Kayit_Degisti(), 1);
    QVERIFY(cycle.isDebtorPanelEnabled());
    QCOMPARE(module.Tbl_Senet_Borclu.state(), fb::Dataset::State::Edit);
}

QTEST_MAIN(TestEditCycle)
#include "tst_editcycle.moc"
