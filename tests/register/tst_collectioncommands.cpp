/*
 * Drives the register's collection commands over a seeded company through the real modal entry
 * window. It checks what each command leaves in the collections dataset, in the edit cycle's
 * pending count and in the committed TAHSILAT_NO counter. Each test builds its own
 * CollectionsFixture, whose constructor makes debtor 1 current, so the change and delete commands
 * act on that debtor's seeded collection. addCollection arms an EntryWindowDriver before calling
 * tahsilatEkle, because the command blocks in the modal window until the driver's queued visit
 * ends it with kaydet or kapat. Message boxes are answered by a ScopedMessageResponder, which also
 * records each request for the asserts.
 */
#include "EntryWindowDriver.h"
#include "SeededCompany.h"

#include "register/CollectionCommands.h"
#include "register/RegisterEditCycle.h"
#include "register/TFrm_Tahsilat.h"
#include "ui/ScopedMessageResponder.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

using Driver = EntryWindowDriver<TFrm_Tahsilat>;

// The seeded company with the collection commands over it, debtor 1 current.
class CollectionsFixture
{
public:
    // Members are built in declaration order (company, cycle, commands), so the company's module
    // exists before data() is handed to the cycle and the commands.
    CollectionsFixture()
        : cycle(data())
        , commands(data(), cycle)
    {
        // Debtor 1 is made current so that every command starts from its collections; the debtor 2
        // tests move away from it explicitly.
        QVERIFY(data().Tbl_Senet_Borclu.locate(u"ID"_s, 1));
    }

    TFrm_DataModule &data() const { return *company.module; }
    // Follows the current debtor: it holds one seeded collection for debtor 1 and none for debtor
    // 2, and the delete and change tests rely on that.
    fb::Dataset &collections() const { return data().Tbl_Senet_Tahsilat; }

    // Reads through the company's committed view, so a counter that has only advanced inside the
    // register's transaction does not show here.
    QString committedCounter() const
    {
        return company.committed(u"SELECT TAHSILAT_NO FROM TANIMLAR"_s).toString();
    }

    // The driver must exist before tahsilatEkle runs, since its zero-delay visit can only fire
    // inside the modal window's event loop. save picks kaydet over kapat. The two asserts require
    // that the window opened and that the work itself closed it, not the driver's fallback kapat.
    void addCollection(bool save, const std::function<void(TFrm_Tahsilat &)> &typing = {})
    {
        // Capturing by reference is enough because the visit runs inside tahsilatEkle, before this
        // function returns.
        Driver driver([&](TFrm_Tahsilat &window) {
            if (typing)
                typing(window);
            save ? window.kaydet() : window.kapat();
        });
        commands.tahsilatEkle();
        QVERIFY(driver.opened);
        QVERIFY(!driver.stayedOpen);
    }

    SeededCompany company;
    RegisterEditCycle cycle;
    CollectionCommands commands;
};

} // namespace

class TestCollectionCommands : public QObject
{
    Q_OBJECT
private slots:
    void addThenKapatKeepsCollectionWithoutNumber();
    void addThenKaydetCommitsCounterAndAmount();
    void windowFieldsInFocusOrder();
    void clearedNumberLeavesCounter();
    void addOnEmptyDebtorListDoesNothing();
    void changeEditsCurrentCollection();
    void changeWithoutCollectionDoesNothing();
    void deleteOnEmptyListWarns();
    void deleteAnsweredNoKeepsCollection();
    void deleteThenVazgecBringsItBack();
};

// The window proposes 000001 while the committed counter still reads 000000 afterwards. Closing
// with kapat therefore keeps a second record with a null number, and a second add proposes the
// same 000001 and leaves a third record.
void TestCollectionCommands::addThenKapatKeepsCollectionWithoutNumber()
{
    CollectionsFixture fixture;
    QString shown;
    const auto readShown = [&shown](TFrm_Tahsilat &window) {
        shown = EntryTyping::lineOf(window, u"TAHSILAT_NO"_s)->text();
    };
    fixture.addCollection(false, readShown);

    fb::Dataset &collections = fixture.collections();
    QCOMPARE(shown, u"000001"_s);
    QCOMPARE(collections.recordCount(), 2);
    // One pending change in the cycle: the added collection, which the register's kaydet or vazgec
    // still has to settle.
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 1);
    // Left in edit state as the command left it, already stored; the
    // proposal was never drawn, so the collection does not keep it.
    QCOMPARE(collections.state(), fb::Dataset::State::Edit);
    QVERIFY(collections.isNull(u"TAHSILAT_NO"_s));
    // A new collection starts dated today, in TL, with no amount, and linked to the current
    // debtor.
    QCOMPARE(collections.date(u"TARIH"_s), QDate::currentDate());
    QCOMPARE(collections.text(u"PARA_BIRIMI"_s), u"TL"_s);
    QVERIFY(collections.isNull(u"TUTAR"_s));
    QCOMPARE(collections.integer(u"SENET_BORCLU_ID"_s), 1);
    // The empty counter is set up at once; nothing is consumed.
    QCOMPARE(fixture.company.committed(u"SELECT TAHSILAT_NO FROM TANIMLAR"_s).toString(), u"000000"_s);

    fixture.addCollection(false, readShown);
    QCOMPARE(shown, u"000001"_s); // proposed again
    QCOMPARE(collections.recordCount(), 3);
    QVERIFY(collections.isNull(u"TAHSILAT_NO"_s));
}

// The typed 500 is stored as Decimal{50000, -2}, that is 50000 × 10^-2 = 500.00. After kaydet the
// dataset is back in Browse and the counter is committed as 000001.
void TestCollectionCommands::addThenKaydetCommitsCounterAndAmount()
{
    CollectionsFixture fixture;
    fixture.addCollection(true, [](TFrm_Tahsilat &window) {
        EntryTyping::type(window, u"TUTAR"_s, u"500"_s);
    });
    QCOMPARE(fixture.committedCounter(), u"000001"_s);
    fb::Dataset &collections = fixture.collections();
    QCOMPARE(collections.state(), fb::Dataset::State::Browse);
    QVERIFY(collections.locate(u"TAHSILAT_NO"_s, u"000001"_s));
    QCOMPARE(collections.decimal(u"TUTAR"_s), (fb::Decimal{50000, -2}));

    // The counter stays advanced when the register drops the collection.
    QVERIFY(fixture.cycle.vazgec());
    // vazgec drops the saved-but-unregistered collection, leaving only the seeded one.
    QCOMPARE(collections.recordCount(), 1);
    QCOMPARE(fixture.committedCounter(), u"000001"_s);
    QString shown;
    fixture.addCollection(false, [&shown](TFrm_Tahsilat &window) {
        shown = EntryTyping::lineOf(window, u"TAHSILAT_NO"_s)->text();
    });
    // The next proposal is 000002 because the drawn 000001 was not given back.
    QCOMPARE(shown, u"000002"_s);
}

// Each field is focused in turn and Enter is pressed, and the inner loop records whose focus proxy
// then holds focus. The expected list is therefore the field order shifted by one, with TARIH
// coming after NOTLAR.
void TestCollectionCommands::windowFieldsInFocusOrder()
{
    CollectionsFixture fixture;
    QStringList labels;
    QString title;
    fixture.addCollection(false, [&](TFrm_Tahsilat &window) {
        title = window.windowTitle();
        // A window opened by tahsilatEkle reports Yeni_Tahsilat 1; the change command's window
        // reports 0.
        QCOMPARE(window.Yeni_Tahsilat(), 1);
        // Enter walks the fields in order, the remarks included, and wraps.
        QStringList visited;
        for (const QString &field : {u"TARIH"_s, u"TAHSILAT_NO"_s, u"PARA_BIRIMI"_s, u"TUTAR"_s, u"NOTLAR"_s}) {
            window.editor(field)->setFocus();
            EntryTyping::pressEnter(window, field);
            for (const QString &next : {u"TARIH"_s, u"TAHSILAT_NO"_s, u"PARA_BIRIMI"_s, u"TUTAR"_s, u"NOTLAR"_s}) {
                if (window.focusWidget() == window.editor(next)->focusProxy())
                    visited << next;
            }
        }
        labels = visited;
    });
    QCOMPARE(title, u"Tahsilat"_s);
    QCOMPARE(labels, (QStringList{u"TAHSILAT_NO"_s, u"PARA_BIRIMI"_s, u"TUTAR"_s, u"NOTLAR"_s, u"TARIH"_s}));
}

void TestCollectionCommands::clearedNumberLeavesCounter()
{
    CollectionsFixture fixture;
    // Typing an empty text deletes the proposed number and types nothing, so kaydet stores the
    // collection with a null TAHSILAT_NO.
    fixture.addCollection(true, [](TFrm_Tahsilat &window) { EntryTyping::type(window, u"TAHSILAT_NO"_s, {}); });
    // The empty counter is set up at once; nothing is consumed.
    QCOMPARE(fixture.company.committed(u"SELECT TAHSILAT_NO FROM TANIMLAR"_s).toString(), u"000000"_s);
    QVERIFY(fixture.collections().isNull(u"TAHSILAT_NO"_s));
}

// SeededCompany(false) seeds no debtors. With no current debtor, both add and change return before
// opening a window, so the driver never sees one and nothing reaches the cycle or the committed
// table.
void TestCollectionCommands::addOnEmptyDebtorListDoesNothing()
{
    SeededCompany company(false);
    RegisterEditCycle cycle(*company.module);
    CollectionCommands commands(*company.module, cycle);
    Driver driver([](TFrm_Tahsilat &window) { window.kapat(); });
    commands.tahsilatEkle();
    commands.tahsilatDegistir();
    QVERIFY(!driver.opened);
    QCOMPARE(cycle.Kayit_Degisti(), 0);
    QCOMPARE(company.committedCount(u"SENET_TAHSILAT"_s), 0);
}

// '1.250,5' is read with a dot grouping thousands and a comma before the decimals, giving 1250.50,
// stored as Decimal{125050, -2}. '05032024' is read day, month, year, giving 5 March 2024.
void TestCollectionCommands::changeEditsCurrentCollection()
{
    CollectionsFixture fixture;
    int yeni = -1;
    Driver driver([&](TFrm_Tahsilat &window) {
        yeni = window.Yeni_Tahsilat();
        EntryTyping::type(window, u"TUTAR"_s, u"1.250,5"_s);
        EntryTyping::type(window, u"TARIH"_s, u"05032024"_s);
        window.kaydet();
    });
    fixture.commands.tahsilatDegistir();

    QVERIFY(driver.opened);
    QCOMPARE(yeni, 0);
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 1);
    QCOMPARE(fixture.collections().decimal(u"TUTAR"_s), (fb::Decimal{125050, -2}));
    QCOMPARE(fixture.collections().date(u"TARIH"_s), QDate(2024, 3, 5));
    // Changing an existing collection consumes no number.
    QVERIFY(fixture.company.committed(u"SELECT TAHSILAT_NO FROM TANIMLAR"_s).isNull());
}

// Debtor 2 has no collection, so the change command opens no window and leaves nothing pending.
void TestCollectionCommands::changeWithoutCollectionDoesNothing()
{
    CollectionsFixture fixture;
    QVERIFY(fixture.data().Tbl_Senet_Borclu.locate(u"ID"_s, 2));
    Driver driver([](TFrm_Tahsilat &window) { window.kapat(); });
    fixture.commands.tahsilatDegistir();
    QVERIFY(!driver.opened);
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 0);
}

// With debtor 2 current the list is empty, so the delete command only warns. The responder's Yes
// answers a warning, not a question.
void TestCollectionCommands::deleteOnEmptyListWarns()
{
    CollectionsFixture fixture;
    QVERIFY(fixture.data().Tbl_Senet_Borclu.locate(u"ID"_s, 2));
    ScopedMessageResponder answers(QMessageBox::Yes);
    fixture.commands.tahsilatSil();
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests()[0].text, u"Silinecek kayıt bulunamadı !"_s);
    QCOMPARE(answers.requests()[0].caption, u"Uyarı"_s);
    QCOMPARE(answers.requests()[0].icon, QMessageBox::Warning);
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 0);
}

// Answering No to the confirmation keeps the seeded collection and leaves no pending change.
void TestCollectionCommands::deleteAnsweredNoKeepsCollection()
{
    CollectionsFixture fixture;
    ScopedMessageResponder answers(QMessageBox::No);
    fixture.commands.tahsilatSil();
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests()[0].text, u"Seçili Tahsilatı silmek istiyor musunuz?"_s);
    QCOMPARE(answers.requests()[0].caption, u"Dikkat"_s);
    QCOMPARE(answers.requests()[0].icon, QMessageBox::Warning);
    QCOMPARE(answers.requests()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(fixture.collections().recordCount(), 1);
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 0);
}

// Yes deletes the collection inside the register's transaction: the list empties, one change is
// pending, and the grid focus request is sent once. vazgec then brings back T001, which the
// committed table never lost. The inner block ends the responder before vazgec.
void TestCollectionCommands::deleteThenVazgecBringsItBack()
{
    CollectionsFixture fixture;
    QSignalSpy focus(&fixture.commands, &CollectionCommands::collectionsGridFocusRequested);
    {
        ScopedMessageResponder answers(QMessageBox::Yes);
        fixture.commands.tahsilatSil();
    }
    QCOMPARE(fixture.collections().recordCount(), 0);
    QCOMPARE(fixture.cycle.Kayit_Degisti(), 1);
    QCOMPARE(focus.count(), 1);

    QVERIFY(fixture.cycle.vazgec());
    QCOMPARE(fixture.collections().recordCount(), 1);
    QCOMPARE(fixture.collections().text(u"TAHSILAT_NO"_s), u"T001"_s);
    QCOMPARE(fixture.company.committedCount(u"SENET_TAHSILAT"_s), 1);
}

QTEST_MAIN(TestCollectionCommands)
#include "tst_collectioncommands.moc"
