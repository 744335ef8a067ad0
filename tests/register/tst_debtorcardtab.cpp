/*
 * Tests the debtor cards tab on its own, placed as page 1 of a bare two-page QTabWidget whose page
 * 0 is an empty widget, over a seeded company plus three cards. Choosing a card by button,
 * double-click or Enter asks a Yes/No question through the scripted responder. A Yes copies the
 * kCopiedColumns values into the current debtor row, sets its BORCLU_ID and requests tab 0. init
 * opens the tab fresh with debtors and cards for every test, and a test may call open again to
 * rebuild with other seeds, since open runs cleanup first. The asserts cover the debtor row, the
 * cycle's pending count and what is committed, before and after kaydet or vazgec.
 */
#include "SeededCompany.h"

#include "register/DebtorCardTab.h"
#include "register/RegisterEditCycle.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The columns a card brings into the debtor row, and the cards' values for them.
const QStringList kCopiedColumns = {u"BORCLU"_s,    u"OZEL_KOD"_s,  u"ADRES_1"_s,   u"ADRES_2"_s,
                                    u"VERGI_DAIRESI"_s, u"VERGI_NO"_s, u"TC_NO"_s, u"TELEFON_1"_s,
                                    u"TELEFON_2"_s, u"TELEFON_3"_s, u"NOTLAR"_s};

// Returns the values in kCopiedColumns order, so values[i] belongs to kCopiedColumns[i]. For
// number 2 it gives KOD2, Atatürk Cad. No:2, 1234567892, 10000000002 and Kart notu 2, while
// ADRES_2 and VERGI_DAIRESI are the same for every card.
QStringList cardValues(const QString &name, int number)
{
    const QString n = QString::number(number);
    return {name,
            u"KOD"_s + n,
            u"Atatürk Cad. No:"_s + n,
            u"Çankaya / Ankara"_s,
            u"Kavaklıdere"_s,
            u"123456789"_s + n,
            u"1000000000"_s + n,
            u"(312) 555-000"_s + n,
            u"(532) 555-000"_s + n,
            u"(216) 555-000"_s + n,
            u"Kart notu "_s + n};
}

// Card IDs 1 to 3, inserted in this order.
const QStringList kCardNames = {u"MEHMET KARA"_s, u"İLKER"_s, u"ZEYNEP AK"_s};
// İLKER is the second name in kCardNames, so it gets card ID 2 and values numbered 2.
constexpr int kIlker = 2;

// The data tables carry this as an int, and the test casts it back to Trigger.
enum class Trigger { Button, DoubleClick, Enter };

} // namespace

class TstDebtorCardTab : public QObject
{
    Q_OBJECT

private slots:
    void init() { open(true, true); }
    void cleanup();

    void headerAndCardList();
    void choiceTakesTheCardUntilKaydetOrVazgec_data();
    void choiceTakesTheCardUntilKaydetOrVazgec();
    void sameCardAgainBringsItsDataBack_data();
    void sameCardAgainBringsItsDataBack();
    void choiceRunsFromDoubleClickAndEnter_data();
    void choiceRunsFromDoubleClickAndEnter();
    void nothingToChooseAsksNothing_data();
    void nothingToChooseAsksNothing();
    void answeringNoChangesNothing();
    void failingLinkKeepsTheDebtor_data();
    void failingLinkKeepsTheDebtor();
    void filterRowFindsCardsIgnoringCase();
    void senetBilgisineGitShowsTheNotesTab();

private:
    void open(bool withDebtors, bool withCards);
    void selectCard(int cardId);
    void runChoice(Trigger trigger, int cardId);
    TFrm_DataModule &data() const { return *company->module; }
    QTableView *cardBand() const { return tab->grid()->bandView(DataGridColumn::Band::Middle); }
    QStringList debtorValues() const;

    std::unique_ptr<SeededCompany> company;
    std::unique_ptr<RegisterEditCycle> cycle;
    std::unique_ptr<QTabWidget> tabs; // the upper tabs: the notes page, then the cards
    // Owned by tabs after addTab, so cleanup only nulls it once tabs is destroyed.
    DebtorCardTab *tab = nullptr;
};

// The cards are inserted in committed statements with NEXT VALUE FOR GEN_BORCLU_ID, each value
// quoted in place, so they take IDs 1 to 3 in kCardNames order.
void TstDebtorCardTab::open(bool withDebtors, bool withCards)
{
    cleanup();
    company = std::make_unique<SeededCompany>(withDebtors);
    for (int card = 0; withCards && card < kCardNames.size(); ++card) {
        const QStringList values = cardValues(kCardNames[card], card + 1);
        QStringList quoted;
        for (const QString &value : values)
            quoted.append(u"'"_s + value + u"'"_s);
        company->execCommitted(u"INSERT INTO BORCLU (ID, "_s + kCopiedColumns.join(u", "_s)
                               + u") VALUES (NEXT VALUE FOR GEN_BORCLU_ID, "_s + quoted.join(u", "_s) + u")"_s);
    }
    cycle = std::make_unique<RegisterEditCycle>(data());
    tabs = std::make_unique<QTabWidget>();
    tabs->addTab(new QWidget, u"Senet Bilgileri"_s);
    tab = new DebtorCardTab(data());
    tabs->addTab(tab, u"Sık Kullanılan Borçlu Bilgileri"_s);
    // Routes the tab's upper-tab requests here, so tabs->currentIndex shows where a choice or
    // Senet Bilgisine Git leads.
    connect(tab, &DebtorCardTab::upperTabRequested, tabs.get(), &QTabWidget::setCurrentIndex);
    tabs->resize(900, 340);
    tabs->show();
    QVERIFY(QTest::qWaitForWindowExposed(tabs.get()));
    // Showing page 1 is what opens Tbl_Cari_Kart, as headerAndCardList checks.
    tabs->setCurrentIndex(1);
}

void TstDebtorCardTab::cleanup()
{
    // tabs goes first and deletes the tab it owns; then the cycle goes, then the company whose
    // module both used.
    tabs.reset();
    tab = nullptr;
    cycle.reset();
    company.reset();
}

void TstDebtorCardTab::selectCard(int cardId)
{
    DataGrid *grid = tab->grid();
    // The card is looked up with cardId - 1, so card n must be the n-th record as open inserted
    // it.
    const int row = grid->sortModel()->rowOf(cardId - 1);
    grid->selectionModel()->setCurrentIndex(grid->sortModel()->index(row, grid->columnOf(u"BORCLU"_s)),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Confirms that making the row current also moved Tbl_Cari_Kart to that card.
    QCOMPARE(data().Tbl_Cari_Kart.integer(u"ID"_s), cardId);
}

void TstDebtorCardTab::runChoice(Trigger trigger, int cardId)
{
    // The double-click lands on the ADRES_1 cell of the card's row, so the click before it is what
    // makes that card current; the Button and Enter cases select the card themselves.
    const QModelIndex cell = tab->grid()->sortModel()->index(tab->grid()->sortModel()->rowOf(cardId - 1),
                                                              tab->grid()->columnOf(u"ADRES_1"_s));
    switch (trigger) {
    case Trigger::Button:
        selectCard(cardId);
        tab->button(u"<< Borçlu Seç"_s)->click();
        break;
    case Trigger::DoubleClick:
        // What a person's double-click sends: a click, then the double-click.
        QTest::mouseClick(cardBand()->viewport(), Qt::LeftButton, {}, cardBand()->visualRect(cell).center());
        QTest::mouseDClick(cardBand()->viewport(), Qt::LeftButton, {}, cardBand()->visualRect(cell).center());
        break;
    case Trigger::Enter:
        selectCard(cardId);
        cardBand()->setFocus();
        QTest::keyClick(cardBand(), Qt::Key_Return);
        break;
    }
}

// Reads the debtor row in kCopiedColumns order, so it compares directly with cardValues.
QStringList TstDebtorCardTab::debtorValues() const
{
    QStringList values;
    for (const QString &column : kCopiedColumns)
        values.append(data().Tbl_Senet_Borclu.text(column));
    return values;
}

void TstDebtorCardTab::headerAndCardList()
{
    QVERIFY(data().Tbl_Cari_Kart.isOpen()); // opened by showing the tab
    for (const QString &caption :
         {u"<< Borçlu Seç"_s, u"Borçlu Tanımla"_s, u"Senet Bilgisine Git"_s, u"Excel'e Aktar"_s})
        QVERIFY2(tab->button(caption) && tab->button(caption)->isEnabled(), qPrintable(caption));
    // Its window is not part of the program yet.
    QVERIFY(tab->button(u"Kayıt Arama"_s) && !tab->button(u"Kayıt Arama"_s)->isEnabled());
    // The main window opens the cards window on this request.
    QSignalSpy definition(tab, &DebtorCardTab::cardDefinitionRequested);
    tab->button(u"Borçlu Tanımla"_s)->click();
    QCOMPARE(definition.size(), 1);

    DataGrid *grid = tab->grid();
    QStringList captions;
    // Only visible text columns are collected, so picture and hidden columns stay out of the
    // caption list.
    for (int column = 0; column < grid->columns().size(); ++column) {
        if (!grid->columns()[column].hidden && grid->columns()[column].kind == DataGridColumn::Kind::Text)
            captions.append(grid->columns()[column].column.caption);
    }
    QCOMPARE(captions, (QStringList{u"Borçlu Adı"_s, u"Adres"_s, u"Adres Devamı"_s, u"Vergi Dairesi"_s,
                                    u"Vergi No"_s, u"T.C. No"_s}));
    // Three cards in the footer, sorted by ID.
    QCOMPARE(grid->footerText(0), u"3"_s);
    QCOMPARE(grid->sortModel()->sortColumn(), grid->columnOf(u"ID"_s));
    // Column auto-width: the list never scrolls sideways.
    QCOMPARE(cardBand()->horizontalScrollBar()->maximum(), 0);

    const QString folder = qEnvironmentVariable("SENET_UI_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(tabs->grab().save(folder + u"/debtorcardtab.png"_s));
}

// Four rows cover a new debtor against an existing one, each ending in either kaydet or vazgec.
void TstDebtorCardTab::choiceTakesTheCardUntilKaydetOrVazgec_data()
{
    QTest::addColumn<bool>("newDebtor");
    QTest::addColumn<bool>("save");

    QTest::newRow("new debtor, Vazgeç") << true << false;
    QTest::newRow("new debtor, Kaydet") << true << true;
    QTest::newRow("panel not editing, Vazgeç") << false << false;
    QTest::newRow("panel not editing, Kaydet") << false << true;
}

void TstDebtorCardTab::choiceTakesTheCardUntilKaydetOrVazgec()
{
    QFETCH(bool, newDebtor);
    QFETCH(bool, save);

    ScopedMessageResponder responder(QMessageBox::Yes);
    if (newDebtor)
        cycle->kayitEkle();
    else
        data().Tbl_Senet_Borclu.moveTo(1); // AYŞE DEMİR
    const qint64 debtorId = data().Tbl_Senet_Borclu.integer(u"ID"_s);
    QCOMPARE(debtorId, newDebtor ? 4 : 2);

    runChoice(Trigger::Button, kIlker);
    QCOMPARE(responder.requests().size(), 1);
    const MessageRequest question = responder.requests().first();
    QCOMPARE(question.text, u"Seçili kayıt senet borçlu bilgisine aktarılsın mı?"_s);
    QCOMPARE(question.caption, u"Bilgi"_s);
    QCOMPARE(question.icon, QMessageBox::Information);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);

    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(data().Tbl_Senet_Borclu.integer(u"ID"_s), debtorId);
    QCOMPARE(data().Tbl_Senet_Borclu.integer(u"BORCLU_ID"_s), kIlker);
    QCOMPARE(debtorValues(), cardValues(u"İLKER"_s, kIlker));
    // The row changed, yet Kayit_Degisti stays 0.
    QCOMPARE(cycle->Kayit_Degisti(), 0);
    // Posted in the register's transaction, not committed.
    const QString committedName = u"SELECT BORCLU FROM SENET_BORCLU WHERE ID = %1"_s.arg(debtorId);
    // The new row has no committed name yet, and the old row still reads AYŞE DEMİR.
    QCOMPARE(company->committed(committedName).toString(), newDebtor ? QString() : u"AYŞE DEMİR"_s);

    QVERIFY(save ? cycle->kaydet() : cycle->vazgec());
    if (save) {
        QCOMPARE(company->committed(committedName).toString(), u"İLKER"_s);
        QCOMPARE(company->committed(u"SELECT BORCLU_ID FROM SENET_BORCLU WHERE ID = %1"_s.arg(debtorId)).toInt(),
                 kIlker);
    } else if (newDebtor) {
        QCOMPARE(data().Tbl_Senet_Borclu.recordCount(), 3);
        QVERIFY(!data().Tbl_Senet_Borclu.locate(u"ID"_s, debtorId));
        QCOMPARE(company->committedCount(u"SENET_BORCLU"_s), 3);
    } else {
        QVERIFY(data().Tbl_Senet_Borclu.locate(u"ID"_s, debtorId));
        QCOMPARE(data().Tbl_Senet_Borclu.text(u"BORCLU"_s), u"AYŞE DEMİR"_s);
        QVERIFY(data().Tbl_Senet_Borclu.isNull(u"BORCLU_ID"_s));
    }
}

void TstDebtorCardTab::sameCardAgainBringsItsDataBack_data()
{
    QTest::addColumn<bool>("debtorEdited"); // else the card changed on another desk

    QTest::newRow("debtor edited since") << true;
    QTest::newRow("card changed since") << false;
}

// Both rows first link debtor 2 to İLKER and commit. With debtorEdited, the debtor's BORCLU and
// NOTLAR are then changed and saved, and choosing İLKER again must write the card's values back
// over them. Otherwise the card's ADRES_1 and NOTLAR change in a committed update, and the second
// choice must carry the new values, patched into expected by column index.
void TstDebtorCardTab::sameCardAgainBringsItsDataBack()
{
    QFETCH(bool, debtorEdited);

    ScopedMessageResponder responder(QMessageBox::Yes);
    data().Tbl_Senet_Borclu.moveTo(1); // AYŞE DEMİR
    const qint64 debtorId = data().Tbl_Senet_Borclu.integer(u"ID"_s);
    runChoice(Trigger::Button, kIlker);
    QVERIFY(cycle->kaydet());

    QStringList expected = cardValues(u"İLKER"_s, kIlker);
    if (debtorEdited) {
        cycle->kayitDegistir();
        data().Tbl_Senet_Borclu.setValue(u"BORCLU"_s, u"İLKER BEY"_s);
        data().Tbl_Senet_Borclu.setValue(u"NOTLAR"_s, u"Borçluya yazılan not"_s);
        QVERIFY(cycle->kaydet());
    } else {
        company->execCommitted(u"UPDATE BORCLU SET ADRES_1 = 'Cumhuriyet Cad. No:9', NOTLAR = 'Yeni kart notu' "
                               "WHERE ID = %1"_s.arg(kIlker));
        expected[kCopiedColumns.indexOf(u"ADRES_1"_s)] = u"Cumhuriyet Cad. No:9"_s;
        expected[kCopiedColumns.indexOf(u"NOTLAR"_s)] = u"Yeni kart notu"_s;
    }
    // The first choice left tab 0 showing, so the cards page is shown again before the second
    // choice.
    tabs->setCurrentIndex(1);
    runChoice(Trigger::Button, kIlker);

    // Two questions in all, one for each choice.
    QCOMPARE(responder.requests().size(), 2);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(data().Tbl_Senet_Borclu.integer(u"ID"_s), debtorId);
    QCOMPARE(data().Tbl_Senet_Borclu.integer(u"BORCLU_ID"_s), kIlker);
    QCOMPARE(debtorValues(), expected);
    QCOMPARE(cycle->Kayit_Degisti(), 0);
    // Stored in the register's transaction, like any choice: Kaydet keeps it.
    QVERIFY(cycle->kaydet());
    QCOMPARE(company->committed(u"SELECT ADRES_1 FROM SENET_BORCLU WHERE ID = %1"_s.arg(debtorId)).toString(),
             expected[kCopiedColumns.indexOf(u"ADRES_1"_s)]);
    QCOMPARE(company->committed(u"SELECT BORCLU FROM SENET_BORCLU WHERE ID = %1"_s.arg(debtorId)).toString(),
             u"İLKER"_s);
}

void TstDebtorCardTab::choiceRunsFromDoubleClickAndEnter_data()
{
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("cardId");

    // Double-click takes card 3 and Enter takes card 1, so the rows cover both ends of the list.
    QTest::newRow("double-click") << int(Trigger::DoubleClick) << 3;
    QTest::newRow("Enter") << int(Trigger::Enter) << 1;
}

void TstDebtorCardTab::choiceRunsFromDoubleClickAndEnter()
{
    QFETCH(int, trigger);
    QFETCH(int, cardId);

    ScopedMessageResponder responder(QMessageBox::Yes);
    runChoice(Trigger(trigger), cardId);
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(data().Tbl_Cari_Kart.integer(u"ID"_s), cardId);
    // kCardNames[cardId - 1] holds because cards take IDs 1 to 3 in insert order.
    QCOMPARE(data().Tbl_Senet_Borclu.text(u"BORCLU"_s), kCardNames[cardId - 1]);
    QCOMPARE(data().Tbl_Senet_Borclu.integer(u"BORCLU_ID"_s), cardId);
    QCOMPARE(tabs->currentIndex(), 0);
}

void TstDebtorCardTab::nothingToChooseAsksNothing_data()
{
    QTest::addColumn<bool>("withDebtors");
    QTest::addColumn<bool>("withCards");

    QTest::newRow("no debtor") << false << true;
    QTest::newRow("no card") << true << false;
}

void TstDebtorCardTab::nothingToChooseAsksNothing()
{
    QFETCH(bool, withDebtors);
    QFETCH(bool, withCards);

    // Rebuilds with one seed missing: with no debtor there is nothing to copy into, and with no
    // card there is nothing to choose.
    open(withDebtors, withCards);
    ScopedMessageResponder responder(QMessageBox::Yes);
    tab->button(u"<< Borçlu Seç"_s)->click();
    cardBand()->setFocus();
    QTest::keyClick(cardBand(), Qt::Key_Return);
    QVERIFY(responder.requests().isEmpty());
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(data().Tbl_Senet_Borclu.state(), fb::Dataset::State::Browse);
    // Three or zero rows in the register's own transaction, so neither the button nor Enter added
    // a row.
    QCOMPARE(data().Tbl_Senet_Borclu.recordCount(), withDebtors ? 3 : 0);
    QCOMPARE(fb::Query::scalar(data().Transaction, u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toInt(),
             withDebtors ? 3 : 0);
    if (withDebtors)
        QVERIFY(data().Tbl_Senet_Borclu.isNull(u"BORCLU_ID"_s));
}

// No leaves the first seeded debtor, ALİ YILMAZ, as it was in the dataset and in the register's
// transaction, and the tab does not switch.
void TstDebtorCardTab::answeringNoChangesNothing()
{
    ScopedMessageResponder responder(QMessageBox::No);
    runChoice(Trigger::Button, kIlker);
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(data().Tbl_Senet_Borclu.state(), fb::Dataset::State::Browse);
    QCOMPARE(data().Tbl_Senet_Borclu.text(u"BORCLU"_s), u"ALİ YILMAZ"_s);
    QVERIFY(data().Tbl_Senet_Borclu.isNull(u"BORCLU_ID"_s));
    QVERIFY(fb::Query::scalar(data().Transaction, u"SELECT BORCLU_ID FROM SENET_BORCLU WHERE ID = 1"_s).isNull());
    QCOMPARE(cycle->Kayit_Degisti(), 0);
}

void TstDebtorCardTab::failingLinkKeepsTheDebtor_data()
{
    QTest::addColumn<bool>("panelEditing");

    QTest::newRow("browsing") << false;
    QTest::newRow("panel editing") << true;
}

// Deleting card 2 makes the link fail on FK_SENET_BORCLU_BORCLU, and the second message is the
// critical error naming it. The debtor keeps its name and a null BORCLU_ID, while an edit already
// under way keeps its state and its KEFIL value.
void TstDebtorCardTab::failingLinkKeepsTheDebtor()
{
    QFETCH(bool, panelEditing);

    if (panelEditing) {
        cycle->kayitDegistir();
        data().Tbl_Senet_Borclu.setValue(u"KEFIL"_s, u"YENİ KEFİL"_s);
    }
    // Another desk deletes the card after the list was read.
    company->execCommitted(u"DELETE FROM BORCLU WHERE ID = %1"_s.arg(kIlker));
    ScopedMessageResponder responder(QMessageBox::Yes);
    runChoice(Trigger::Button, kIlker);
    QCOMPARE(responder.requests().size(), 2);
    const MessageRequest error = responder.requests().last();
    QCOMPARE(error.icon, QMessageBox::Critical);
    QVERIFY2(error.text.contains(u"FK_SENET_BORCLU_BORCLU"_s), qPrintable(error.text));
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(data().Tbl_Senet_Borclu.state(),
             panelEditing ? fb::Dataset::State::Edit : fb::Dataset::State::Browse);
    QVERIFY(data().Tbl_Senet_Borclu.isNull(u"BORCLU_ID"_s));
    QCOMPARE(data().Tbl_Senet_Borclu.text(u"BORCLU"_s), u"ALİ YILMAZ"_s);
    // VELİ KAYA is the seeded KEFIL of debtor 1.
    QCOMPARE(data().Tbl_Senet_Borclu.text(u"KEFIL"_s), panelEditing ? u"YENİ KEFİL"_s : u"VELİ KAYA"_s);
}

// Typing lower-case ilker into the BORCLU filter entry leaves only İLKER, so matching ignores case
// even between İ and i. recordCount shows that the dataset itself is filtered, not just the view.
void TstDebtorCardTab::filterRowFindsCardsIgnoringCase()
{
    const int name = tab->grid()->columnOf(u"BORCLU"_s);
    auto *entry = cardBand()->findChild<QLineEdit *>(u"filterEntry%1"_s.arg(name));
    QVERIFY(entry);
    QCOMPARE(entry->placeholderText(), u"Arama ve Filtreleme için tıklayınız ..."_s);
    entry->setFocus();
    QTest::keyClicks(entry, u"ilker"_s);
    QCOMPARE(data().Tbl_Cari_Kart.recordCount(), 1);
    QCOMPARE(data().Tbl_Cari_Kart.text(u"BORCLU"_s), u"İLKER"_s);
    QCOMPARE(tab->grid()->footerText(0), u"1"_s);

    // The card found is the one chosen.
    ScopedMessageResponder responder(QMessageBox::Yes);
    tab->button(u"<< Borçlu Seç"_s)->click();
    QCOMPARE(data().Tbl_Senet_Borclu.integer(u"BORCLU_ID"_s), kIlker);
}

void TstDebtorCardTab::senetBilgisineGitShowsTheNotesTab()
{
    // A default responder, here only to record whether any box is raised.
    ScopedMessageResponder responder;
    tab->button(u"Senet Bilgisine Git"_s)->click();
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(responder.requests().isEmpty());
    QCOMPARE(data().Tbl_Senet_Borclu.state(), fb::Dataset::State::Browse);
}

QTEST_MAIN(TstDebtorCardTab)
#include "tst_debtorcardtab.moc"
