/*
 * Tests NoteCommands, the commands that add, copy, change, delete and mark the notes of the
 * current debtor. The TFrm_Senet_Ekle window is driven through EntryWindowDriver, and message
 * boxes are answered by ScopedMessageResponder, which also records them. Each test builds a
 * NotesFixture: a SeededCompany, a RegisterEditCycle over its data module, and the commands over
 * both. Edits go into the register's transaction and are seen by committed() queries only after
 * cycle.kaydet(). The TANIMLAR tracking counter advances when a note is left with Kaydet, even if
 * another number was typed. It does not advance after Kapat or when the number field is cleared.
 */
#include "EntryWindowDriver.h"
#include "SeededCompany.h"

#include "register/NoteCommands.h"
#include "register/RegisterEditCycle.h"
#include "register/TFrm_Senet_Ekle.h"
#include "ui/ScopedMessageResponder.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

using Driver = EntryWindowDriver<TFrm_Senet_Ekle>;

// The seeded company with the note commands over it, debtor 1 current.
class NotesFixture
{
public:
    // The initialisers run in declaration order, so company is built before cycle and commands
    // take its data module through data(). Debtor 1 is made current so that notes() shows its two
    // seeded notes, A001 and A002.
    NotesFixture()
        : cycle(data())
        , commands(data(), cycle)
    {
        locateDebtor(1);
    }

    // Dereferences company.module, so it is usable only once company has been constructed.
    TFrm_DataModule &data() const { return *company.module; }
    fb::Dataset &notes() const { return data().Tbl_Senet_Tutar; }

    // A failed QVERIFY here returns from this helper only; the calling test goes on with whatever
    // debtor was current.
    void locateDebtor(qint64 id) const { QVERIFY(data().Tbl_Senet_Borclu.locate(u"ID"_s, id)); }

    QString committedCounter() const
    {
        // Reads through the company's committed view, so counter changes that sit only in the
        // register's transaction are not seen.
        return company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString();
    }

    // Tekli Senet Ekle, leaving the window with Kaydet or Kapat.
    void addNote(bool save, const std::function<void(TFrm_Senet_Ekle &)> &typing = {})
    {
        // The driver is set up before the command so it can take over the window the command
        // opens. Its callback types and then leaves with kaydet or kapat. The checks below require
        // that the window opened and did not stay open.
        Driver driver([&](TFrm_Senet_Ekle &window) {
            if (typing)
                typing(window);
            save ? window.kaydet() : window.kapat();
        });
        commands.tekliSenetEkle();
        QVERIFY(driver.opened);
        QVERIFY(!driver.stayedOpen);
    }

    // The note added last is the one with the highest key.
    void moveToNewestNote() const
    {
        // Scans every row for the highest ID, starting with row 0 as the candidate, so at least
        // one row is assumed.
        int newest = 0;
        const int key = notes().fieldIndex(u"ID"_s);
        for (int row = 1; row < notes().recordCount(); ++row) {
            if (notes().row(row).value(key).toLongLong() > notes().row(newest).value(key).toLongLong())
                newest = row;
        }
        notes().moveTo(newest);
    }

    // YAZDIR of every note of the current debtor.
    QStringList printMarks() const
    {
        // YAZDIR is read as text, so the tests compare the strings "True" and "False".
        QStringList marks;
        for (int row = 0; row < notes().recordCount(); ++row)
            marks << notes().row(row).value(notes().fieldIndex(u"YAZDIR"_s)).toString();
        return marks;
    }

    // Declaration order matters: cycle and commands are constructed from this member.
    SeededCompany company;
    RegisterEditCycle cycle;
    NoteCommands commands;
};

} // namespace

class TestNoteCommands : public QObject
{
    Q_OBJECT
private slots:
    void addThenKapatKeepsNoteWithoutNumber();
    void addThenKaydetCommitsCounterEvenAfterVazgec();
    void clearedTrackingNumberLeavesCounter();
    void typedNumberStillConsumesProposal();
    void counterWrapsAndEmptyCounterStaysEmpty_data();
    void counterWrapsAndEmptyCounterStaysEmpty();
    void addOnEmptyDebtorListDoesNothing();
    void copyOfPaidNote();
    void exitFieldsOpenOnlyWhenChanging_data();
    void exitFieldsOpenOnlyWhenChanging();
    void degistirThenKapatLeavesTypedValuesPending();
    void deleteOnEmptyListWarns_data();
    void deleteOnEmptyListWarns();
    void deleteAnsweredNoKeepsNotes_data();
    void deleteAnsweredNoKeepsNotes();
    void seciliSenediSilRemovesCurrentNote();
    void tumunuSilKeepsCollections();
    void paidMarks();
    void selectAllThenClearLeavesAllFalse();
    void noteDeletedElsewhereIsToldAndTheWindowCloses();
};

void TestNoteCommands::addThenKapatKeepsNoteWithoutNumber()
{
    NotesFixture fixture;
    QString shown;
    const auto readShown = [&shown](TFrm_Senet_Ekle &window) {
        shown = EntryTyping::lineOf(window, u"TAKIP_NO"_s)->text();
    };
    fixture.addNote(false, readShown);

    fb::Dataset &notes = fixture.notes();
    QCOMPARE(shown, u"000001"_s);
    // Debtor 1 starts with two notes, so one added note makes three.
    QCOMPARE(notes.recordCount(), 3);
    // The proposal was never drawn, so the note does not keep it.
    QVERIFY(notes.isNull(u"TAKIP_NO"_s));
    QCOMPARE(notes.date(u"KAYIT_TARIHI"_s), QDate::currentDate());
    QCOMPARE(notes.text(u"PARA_BIRIMI"_s), u"TL"_s);
    QCOMPARE(notes.integer(u"ODENDI"_s), 0);
    QCOMPARE(notes.text(u"YAZDIR"_s), u"True"_s);
    QCOMPARE(notes.integer(u"SENET_BORCLU_ID"_s), 1);
    // Adding marks the cycle as changed, unlike deleting, marking paid or print marks in the tests
    // below.
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 1);
    // Posted into the register's transaction, not committed.
    QCOMPARE(fixture.company.committedCount(u"SENET_TUTAR"_s), 3);
    // The empty counter is set up at once; nothing is consumed.
    QCOMPARE(fixture.company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString(), u"000000"_s);

    fixture.addNote(false, readShown);
    QCOMPARE(shown, u"000001"_s); // proposed again
    QCOMPARE(notes.recordCount(), 4);
    // Both notes closed with Kapat lack a number. The seeded notes keep theirs, so exactly two
    // rows are null.
    int withoutNumber = 0;
    for (int row = 0; row < notes.recordCount(); ++row)
        withoutNumber += notes.row(row).isNull(notes.fieldIndex(u"TAKIP_NO"_s));
    QCOMPARE(withoutNumber, 2);
}

void TestNoteCommands::addThenKaydetCommitsCounterEvenAfterVazgec()
{
    NotesFixture fixture;
    fixture.addNote(true);
    QCOMPARE(fixture.committedCounter(), u"000001"_s);

    // vazgec drops the uncommitted note and brings the count back to 2. The counter was committed
    // on its own, so it stays at 000001 and the next Kaydet draws 000002.
    QVERIFY(fixture.cycle.vazgec());
    QCOMPARE(fixture.notes().recordCount(), 2);
    QCOMPARE(fixture.committedCounter(), u"000001"_s);

    fixture.addNote(true);
    QVERIFY(fixture.notes().locate(u"TAKIP_NO"_s, u"000002"_s));
    QCOMPARE(fixture.committedCounter(), u"000002"_s);
}

void TestNoteCommands::clearedTrackingNumberLeavesCounter()
{
    NotesFixture fixture;
    // Typing an empty value into the number field before Kaydet leaves the new note without a
    // number and leaves the counter unchanged.
    fixture.addNote(true, [](TFrm_Senet_Ekle &window) { EntryTyping::type(window, u"TAKIP_NO"_s, {}); });

    int withoutNumber = 0;
    for (int row = 0; row < fixture.notes().recordCount(); ++row)
        withoutNumber += fixture.notes().row(row).isNull(fixture.notes().fieldIndex(u"TAKIP_NO"_s));
    QCOMPARE(withoutNumber, 1);
    // The empty counter is set up at once; nothing is consumed.
    QCOMPARE(fixture.company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString(), u"000000"_s);
}

void TestNoteCommands::typedNumberStillConsumesProposal()
{
    NotesFixture fixture;
    fixture.addNote(true, [](TFrm_Senet_Ekle &window) { EntryTyping::type(window, u"TAKIP_NO"_s, u"ÖZEL-7"_s); });
    // The note keeps the typed text, yet the counter still moves from 000000 to 000001.
    QVERIFY(fixture.notes().locate(u"TAKIP_NO"_s, u"ÖZEL-7"_s));
    QCOMPARE(fixture.committedCounter(), u"000001"_s);
}

void TestNoteCommands::counterWrapsAndEmptyCounterStaysEmpty_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("counterAfterKaydet");

    // The expected values show a carry through the last place: 999999 wraps to 000000, and AZ9
    // becomes BA0 across letters and digits.
    QTest::newRow("wraps") << u"999999"_s << u"000000"_s << u"000000"_s;
    QTest::newRow("letters") << u"AZ9"_s << u"BA0"_s << u"BA0"_s;
    // An empty text proposes an empty number, which is no number to consume.
    QTest::newRow("empty text") << u""_s << u""_s << u""_s;
}

void TestNoteCommands::counterWrapsAndEmptyCounterStaysEmpty()
{
    QFETCH(QString, counter);
    QFETCH(QString, drawn);
    QFETCH(QString, counterAfterKaydet);

    NotesFixture fixture;
    // The counter is set in committed state, outside the register's transaction, before any window
    // opens.
    fixture.company.execCommitted(u"UPDATE TANIMLAR SET TAKIP_NO = '%1'"_s.arg(counter));
    QString shownNumber;
    fixture.addNote(true, [&](TFrm_Senet_Ekle &window) {
        shownNumber = EntryTyping::lineOf(window, u"TAKIP_NO"_s)->text();
    });

    QCOMPARE(shownNumber, drawn);
    // The new note is found by its highest ID rather than assumed to be the current row.
    fixture.moveToNewestNote();
    QCOMPARE(fixture.notes().text(u"TAKIP_NO"_s), drawn);
    QCOMPARE(fixture.committedCounter(), counterAfterKaydet);
}

void TestNoteCommands::addOnEmptyDebtorListDoesNothing()
{
    SeededCompany company(false);
    RegisterEditCycle cycle(*company.module);
    NoteCommands commands(*company.module, cycle);
    ScopedMessageResponder answers;
    // The driver would close any window at once; the checks below require that none opened, no
    // question was asked and nothing changed.
    Driver driver([](TFrm_Senet_Ekle &window) { window.kapat(); });

    commands.tekliSenetEkle();
    commands.senetKopyala();
    commands.senetDegistir();
    commands.odendi();

    QVERIFY(!driver.opened);
    QVERIFY(answers.requests().isEmpty());
    QCOMPARE(cycle.Kayit_Degisti(), 0);
    QCOMPARE(company.module->Tbl_Senet_Tutar.recordCount(), 0);
    QCOMPARE(company.committedCount(u"SENET_TUTAR"_s), 0);
}

void TestNoteCommands::copyOfPaidNote()
{
    NotesFixture fixture;
    fb::Dataset &notes = fixture.notes();
    QVERIFY(notes.locate(u"TAKIP_NO"_s, u"A002"_s));
    notes.edit();
    // The copied note is first made paid and given a note text, number and exit place, so the copy
    // shows which fields carry over.
    notes.setValue(u"ODENDI"_s, 1);
    notes.setValue(u"NOTLAR"_s, u"İLK SENET"_s);
    notes.setValue(u"SENET_NO"_s, u"S-9"_s);
    notes.setValue(u"CIKIS_YERI"_s, u"İZMİR"_s);
    notes.post();
    const qint64 originalId = notes.integer(u"ID"_s);

    QString shown;
    Driver driver([&shown](TFrm_Senet_Ekle &window) {
        // Yeni_Senet is 1 while the copy is being entered.
        QCOMPARE(window.Yeni_Senet(), 1);
        shown = EntryTyping::lineOf(window, u"TAKIP_NO"_s)->text();
        window.kapat();
    });
    fixture.commands.senetKopyala();
    QVERIFY(driver.opened);

    QCOMPARE(shown, u"000001"_s);
    QCOMPARE(notes.recordCount(), 3);
    fixture.moveToNewestNote();
    QVERIFY(notes.integer(u"ID"_s) != originalId);
    // The copy keeps ODENDI, SENET_NO, CIKIS_YERI, due date, amount and debtor, but not NOTLAR. It
    // has no tracking number because the window was left with Kapat.
    QVERIFY(notes.isNull(u"TAKIP_NO"_s)); // the proposal was never drawn
    QCOMPARE(notes.integer(u"ODENDI"_s), 1);
    QVERIFY(notes.text(u"NOTLAR"_s).isEmpty());
    QCOMPARE(notes.text(u"SENET_NO"_s), u"S-9"_s);
    QCOMPARE(notes.text(u"CIKIS_YERI"_s), u"İZMİR"_s);
    QCOMPARE(notes.date(u"VADE_TARIHI"_s), QDate(2024, 4, 1));
    QCOMPARE(notes.decimal(u"TUTAR"_s), (fb::Decimal{5025, -2}));
    QCOMPARE(notes.integer(u"SENET_BORCLU_ID"_s), 1);
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 1);
}

void TestNoteCommands::exitFieldsOpenOnlyWhenChanging_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("exitFieldsEnabled");

    QTest::newRow("Tekli Senet Ekle") << u"add"_s << false;
    QTest::newRow("Senet Kopyala") << u"copy"_s << false;
    QTest::newRow("Senet Değiştir") << u"change"_s << true;
}

void TestNoteCommands::exitFieldsOpenOnlyWhenChanging()
{
    QFETCH(QString, command);
    QFETCH(bool, exitFieldsEnabled);

    NotesFixture fixture;
    // Both flags start opposite to the expected value, so a window that never opens cannot pass by
    // accident.
    bool dateEnabled = !exitFieldsEnabled;
    bool placeEnabled = !exitFieldsEnabled;
    int yeniSenet = -1;
    Driver driver([&](TFrm_Senet_Ekle &window) {
        QCOMPARE(window.windowTitle(), u"Senet İşlem"_s);
        // isEnabledTo(&window) asks whether the editor is enabled relative to the window, which
        // does not depend on the window being shown.
        dateEnabled = window.editor(u"CIKIS_TARIHI"_s)->isEnabledTo(&window);
        placeEnabled = window.editor(u"CIKIS_YERI"_s)->isEnabledTo(&window);
        yeniSenet = window.Yeni_Senet();
        window.kapat();
        // After kapat, Yeni_Senet is back to 0 whichever command opened the window.
        QCOMPARE(window.Yeni_Senet(), 0);
    });
    if (command == u"add"_s)
        fixture.commands.tekliSenetEkle();
    else if (command == u"copy"_s)
        fixture.commands.senetKopyala();
    else
        fixture.commands.senetDegistir();

    QVERIFY(driver.opened);
    QCOMPARE(dateEnabled, exitFieldsEnabled);
    QCOMPARE(placeEnabled, exitFieldsEnabled);
    QCOMPARE(yeniSenet, exitFieldsEnabled ? 0 : 1);
    // Every one of the three commands marks the cycle as changed, even though each window was left
    // with Kapat.
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 1);
}

void TestNoteCommands::degistirThenKapatLeavesTypedValuesPending()
{
    NotesFixture fixture;
    fb::Dataset &notes = fixture.notes();
    QVERIFY(notes.locate(u"TAKIP_NO"_s, u"A001"_s));
    Driver driver([](TFrm_Senet_Ekle &window) {
        EntryTyping::type(window, u"CIKIS_YERI"_s, u"ANKARA"_s);
        EntryTyping::type(window, u"TUTAR"_s, u"750"_s);
        window.kapat();
    });
    fixture.commands.senetDegistir();

    // Kapat after Senet Değiştir leaves the dataset in Edit with the typed values. Nothing is
    // committed until cycle.kaydet() posts and commits them.
    QCOMPARE(notes.state(), fb::Dataset::State::Edit);
    QCOMPARE(notes.text(u"CIKIS_YERI"_s), u"ANKARA"_s);
    QVERIFY(fixture.company.committed(u"SELECT CIKIS_YERI FROM SENET_TUTAR WHERE TAKIP_NO = 'A001'"_s).isNull());

    QVERIFY(fixture.cycle.kaydet());
    QCOMPARE(fixture.company.committed(u"SELECT CIKIS_YERI FROM SENET_TUTAR WHERE TAKIP_NO = 'A001'"_s).toString(),
             u"ANKARA"_s);
    QCOMPARE(fixture.company.committed(u"SELECT TUTAR FROM SENET_TUTAR WHERE TAKIP_NO = 'A001'"_s).toDouble(), 750.0);
}

void TestNoteCommands::deleteOnEmptyListWarns_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("Seçili Senedi Sil") << false;
    QTest::newRow("Tümünü Sil") << true;
}

void TestNoteCommands::deleteOnEmptyListWarns()
{
    QFETCH(bool, all);
    NotesFixture fixture;
    // Debtor 3 has no notes. The responder would answer Yes to a question, so the check requires a
    // single Ok-only warning and no confirmation.
    fixture.locateDebtor(3);
    ScopedMessageResponder answers(QMessageBox::Yes);
    all ? fixture.commands.tumunuSil() : fixture.commands.seciliSenediSil();

    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests()[0].text, u"Silinecek kayıt bulunamadı !"_s);
    QCOMPARE(answers.requests()[0].caption, u"Uyarı"_s);
    QCOMPARE(answers.requests()[0].icon, QMessageBox::Warning);
    QCOMPARE(answers.requests()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestNoteCommands::deleteAnsweredNoKeepsNotes_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("question");
    QTest::newRow("Seçili Senedi Sil") << false << u"Seçili Senedi silmek istiyor musunuz?"_s;
    QTest::newRow("Tümünü Sil") << true << u"Tüm senetleri silmek istiyor musunuz?"_s;
}

void TestNoteCommands::deleteAnsweredNoKeepsNotes()
{
    QFETCH(bool, all);
    QFETCH(QString, question);
    NotesFixture fixture;
    ScopedMessageResponder answers(QMessageBox::No);
    // Answering No to the confirmation leaves both notes of debtor 1 in place.
    all ? fixture.commands.tumunuSil() : fixture.commands.seciliSenediSil();

    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests()[0].text, question);
    QCOMPARE(answers.requests()[0].caption, u"Dikkat"_s);
    QCOMPARE(answers.requests()[0].icon, QMessageBox::Warning);
    QCOMPARE(answers.requests()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(fixture.notes().recordCount(), 2);
}

void TestNoteCommands::seciliSenediSilRemovesCurrentNote()
{
    NotesFixture fixture;
    QVERIFY(fixture.notes().locate(u"TAKIP_NO"_s, u"A002"_s));
    // The spy counts how often the commands ask for the notes grid to get focus after a delete.
    QSignalSpy focus(&fixture.commands, &NoteCommands::notesGridFocusRequested);
    ScopedMessageResponder answers(QMessageBox::Yes);
    fixture.commands.seciliSenediSil();

    QCOMPARE(fixture.notes().recordCount(), 1);
    // After A002 is removed, A001 is the only and current note.
    QCOMPARE(fixture.notes().text(u"TAKIP_NO"_s), u"A001"_s);
    QCOMPARE(focus.count(), 1);
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 0);
    // In the register's transaction until Kaydet.
    QCOMPARE(fixture.company.committedCount(u"SENET_TUTAR"_s), 3);
}

void TestNoteCommands::tumunuSilKeepsCollections()
{
    NotesFixture fixture;
    ScopedMessageResponder answers(QMessageBox::Yes);
    fixture.commands.tumunuSil();

    QCOMPARE(fixture.notes().recordCount(), 0);
    // The collection rows are kept while the notes go. After Kaydet one committed note remains,
    // the other debtor's A003.
    QCOMPARE(fixture.data().Tbl_Senet_Tahsilat.recordCount(), 1);
    QVERIFY(fixture.cycle.kaydet());
    QCOMPARE(fixture.company.committedCount(u"SENET_TUTAR"_s), 1);
    QCOMPARE(fixture.company.committedCount(u"SENET_TAHSILAT"_s), 1);
}

void TestNoteCommands::paidMarks()
{
    NotesFixture fixture;
    fb::Dataset &notes = fixture.notes();
    QVERIFY(notes.locate(u"TAKIP_NO"_s, u"A002"_s));
    ScopedMessageResponder answers;

    // The paid marks are posted at once, leaving Browse state, with no question asked and without
    // marking the cycle changed. They still sit in the register's transaction, so vazgec restores
    // A002's 0.
    fixture.commands.odendi();
    QCOMPARE(notes.integer(u"ODENDI"_s), 1);
    QCOMPARE(notes.state(), fb::Dataset::State::Browse);
    fixture.commands.odenmedi();
    QCOMPARE(notes.integer(u"ODENDI"_s), 0);
    fixture.commands.odendi();

    QVERIFY(answers.requests().isEmpty());
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 0);
    QVERIFY(notes.locate(u"TAKIP_NO"_s, u"A001"_s));
    QCOMPARE(notes.integer(u"ODENDI"_s), 0);
    QVERIFY(fixture.cycle.vazgec());
    QVERIFY(notes.locate(u"TAKIP_NO"_s, u"A002"_s));
    QCOMPARE(notes.integer(u"ODENDI"_s), 0);
}

void TestNoteCommands::selectAllThenClearLeavesAllFalse()
{
    NotesFixture fixture;
    fixture.commands.yazdirTumunuSecBirak(true);
    QCOMPARE(fixture.printMarks(), (QStringList{u"True"_s, u"True"_s}));
    // Setting and clearing the print marks touches every note of the current debtor and leaves
    // Kayit_Degisti at 0.
    fixture.commands.yazdirTumunuSecBirak(false);
    QCOMPARE(fixture.printMarks(), (QStringList{u"False"_s, u"False"_s}));
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 0);
    // Another debtor's marks are not touched, not even in the register's own
    // uncommitted work, which another connection would never see.
    QCOMPARE(fb::Query::scalar(fixture.company.module->Transaction,
                               u"SELECT YAZDIR FROM SENET_TUTAR WHERE TAKIP_NO = 'A003'"_s)
                 .toString(),
             u"True"_s);
}

void TestNoteCommands::noteDeletedElsewhereIsToldAndTheWindowCloses()
{
    NotesFixture fixture;
    QVERIFY(fixture.notes().locate(u"TAKIP_NO"_s, u"A001"_s));
    // Another desk removes the note while it is being changed here.
    ScopedMessageResponder answers;
    Driver driver([&](TFrm_Senet_Ekle &window) {
        EntryTyping::type(window, u"CIKIS_YERI"_s, u"BURSA"_s);
        // The delete is committed while the window still has typed changes, so the following
        // kaydet has no row to write to.
        fixture.company.execCommitted(u"DELETE FROM SENET_TUTAR WHERE TAKIP_NO = 'A001'"_s);
        window.kaydet();
    });
    fixture.commands.senetDegistir();

    // Nothing is left to save the typing into: the window says so and goes.
    QVERIFY(!driver.stayedOpen);
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests()[0].icon, QMessageBox::Warning);
    QCOMPARE(answers.requests()[0].text, u"Bu kayıt başka bir masada silindi; değişiklikleriniz kaydedilemedi."_s);
    // The row deleted elsewhere is also gone from the register's dataset.
    QVERIFY(!fixture.notes().locate(u"TAKIP_NO"_s, u"A001"_s));
}

// An application object is needed here because the tests open windows and message boxes.
QTEST_MAIN(TestNoteCommands)
#include "tst_notecommands.moc"
