/*
 * Tests the debtor cards window in its definition and selection modes. Each test calls open, which
 * seeds a fresh company, inserts kCards unless told not to, restarts the key generator and waits
 * until the window is active; cleanup destroys the window before the company. Edits reach
 * Tbl_Cari_Kart at once but stay uncommitted until Kaydet, while Vazgeç brings back what the
 * database holds. Tests compare the shared dataset with committed() queries to tell posted edits
 * from permanent ones. Deletion buttons and Kayıt Seç ask or warn through message boxes, which
 * ScopedMessageResponder answers and records.
 */
#include "ModalDriver.h"
#include "SeededCompany.h"

#include "cards/DebtorCardBand.h"
#include "cards/DebtorCardEditModel.h"
#include "cards/DebtorCardGrid.h"
#include "cards/TFrm_Cari_Kart.h"
#include "lists/TFrm_Excel.h"
#include "ui/ScopedMessageResponder.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Mode = TFrm_Cari_Kart::Mode;
using Column = DebtorCardGrid::Column;

// Inserted with their keys out of order: the window lists them by key.
struct Card
{
    int id;
    QString name;
    QString tcNo;
};
// Keys 3, 1 and 2 are inserted in that order; the window must show them as rows 1, 2 and 3.
const QList<Card> kCards = {{3, u"ZEYNEP AK"_s, u"30000000003"_s},
                            {1, u"MEHMET KARA"_s, u"10000000001"_s},
                            {2, u"İLKER"_s, u"20000000002"_s}};

} // namespace

// The debtor cards window over a seeded company: its commands, messages and
// the cards' transaction, driven by keys and clicks.
class TstCariKart : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void bothModesShowTheirButtonsAndBands_data();
    void bothModesShowTheirButtonsAndBands();
    void cardsAreListedByKey();
    void valueTypedAndNotLeftIsSavedByKaydet();
    void tabAndEnterWalkAcrossBothBands();
    void borcluEkleWritesAnEmptyCardAndTakesItsName();
    void deletionAsksFirst_data();
    void deletionAsksFirst();
    void deletingFromAnEmptyListOnlyWarns_data();
    void deletingFromAnEmptyListOnlyWarns();
    void vazgecPutsEveryCardBack();
    void escapeLeavesTheWindowOpen();
    void kayitSecLinksTheCurrentCardAndCommitsTheRegister();
    void kayitSecTakesACardStillBeingTyped();
    void kayitSecWithoutCardsSaysSoAndStays();
    void excelDenAktarOpensTheImportWindow();

private:
    void open(Mode mode, bool withCards = true);
    TFrm_DataModule &data() const { return *company->module; }
    fb::Dataset &cards() const { return data().Tbl_Cari_Kart; }
    // Both bands read from the same model, so a row and Column pair identifies one cell in either
    // band.
    QModelIndex cell(int row, Column column) const { return window->grid()->model()->index(row, column); }
    void clickCell(int row, Column column);
    void click(const QString &button);
    static void type(const QString &text);
    QString committedName(int id) const;

    std::unique_ptr<SeededCompany> company;
    std::unique_ptr<TFrm_Cari_Kart> window;
};

void TstCariKart::open(Mode mode, bool withCards)
{
    // A fresh company is seeded for each test; open is called once per test, and cleanup drops the
    // company again.
    company = std::make_unique<SeededCompany>();
    for (int i = 0; withCards && i < kCards.size(); ++i) {
        company->execCommitted(u"INSERT INTO BORCLU (ID, BORCLU, TC_NO) VALUES (%1, '%2', '%3')"_s.arg(
            QString::number(kCards[i].id), kCards[i].name, kCards[i].tcNo));
    }
    if (withCards)
        company->execCommitted(u"ALTER SEQUENCE GEN_BORCLU_ID RESTART WITH 3"_s);
    window = std::make_unique<TFrm_Cari_Kart>(data(), mode);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TstCariKart::cleanup()
{
    window.reset();
    company.reset();
}

void TstCariKart::clickCell(int row, Column column)
{
    // bandOf picks the fixed or scrolling band that shows the column. The click lands on the
    // cell's centre in that band's viewport, and the checks confirm focus and the current index
    // followed it.
    DebtorCardBand *band = window->grid()->bandOf(column);
    const QRect rect = band->visualRect(cell(row, column));
    QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(QApplication::focusWidget(), band);
    QCOMPARE(band->currentIndex(), cell(row, column));
}

void TstCariKart::click(const QString &button)
{
    QPushButton *target = window->button(button);
    // Fails with the caption when the button is missing, hidden or disabled; QVERIFY only leaves
    // this helper.
    QVERIFY2(target && target->isVisible() && target->isEnabled(), qPrintable(button));
    QTest::mouseClick(target, Qt::LeftButton);
}

void TstCariKart::type(const QString &text)
{
    // The first key opens the cell's editor, which takes the keyboard.
    for (const QChar character : text) {
        // Qt's key codes for ASCII letters equal their upper-case code points, so 'a' becomes
        // 0x41, which is Qt::Key_A. The event text carries the character itself, such as "İ",
        // which is what the editor inserts.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(character.toUpper().unicode()),
                            QString(character), Qt::NoModifier);
    }
}

QString TstCariKart::committedName(int id) const
{
    return company->committed(u"SELECT BORCLU FROM BORCLU WHERE ID = %1"_s.arg(id)).toString();
}

void TstCariKart::bothModesShowTheirButtonsAndBands_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::newRow("definition") << Mode::Definition;
    QTest::newRow("selection") << Mode::Selection;
}

void TstCariKart::bothModesShowTheirButtonsAndBands()
{
    QFETCH(Mode, mode);
    open(mode);
    QCOMPARE(window->windowTitle(), u"Borçlu Tanımları"_s);
    // Neither a close button nor a system menu is offered, so the window can only be closed
    // through its own buttons.
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowSystemMenuHint));
    for (const QString &caption : {u"Kaydet"_s, u"Vazgeç"_s, u"Borçlu Ekle"_s, u"Borçlu Sil"_s, u"Tümünü Sil"_s})
        QVERIFY2(window->button(caption)->isVisible() && window->button(caption)->isEnabled(), qPrintable(caption));
    // "<< Kayıt Seç" is shown only in selection mode.
    QCOMPARE(window->button(u"<< Kayıt Seç"_s)->isVisible(), mode == Mode::Selection);
    QVERIFY(window->button(u"Excel'den Aktar"_s)->isVisible());

    // This collects the header captions of a band's visible columns, left to right.
    const auto shown = [](const QTableView *band) {
        QStringList captions;
        for (int column = 0; column < band->model()->columnCount(); ++column) {
            if (!band->isColumnHidden(column))
                captions.append(band->model()->headerData(column, Qt::Horizontal).toString());
        }
        return captions;
    };
    DebtorCardGrid *grid = window->grid();
    QCOMPARE(shown(grid->fixedBand()), (QStringList{u"Borçlu Adı"_s, u"T.C. No"_s}));
    QCOMPARE(shown(grid->scrollingBand()),
             (QStringList{u"Adres"_s, u"Adres Devamı"_s, u"Vergi Dairesi"_s, u"Vergi No"_s, u"Telefon No 1"_s,
                          u"Telefon No 2"_s, u"Notlar"_s}));
    // Both bands use headers 23 pixels high.
    QCOMPARE(grid->fixedBand()->horizontalHeader()->height(), 23);
    QCOMPARE(grid->scrollingBand()->horizontalHeader()->height(), 23);
    QVERIFY(grid->fixedBand()->alternatingRowColors());
    // Alternate rows use the palette's tooltip base colour.
    QCOMPARE(grid->fixedBand()->palette().color(QPalette::AlternateBase),
             grid->fixedBand()->palette().color(QPalette::ToolTipBase));
    // The grid has the keyboard, on the name of the card current in the
    // cards the main window's tab shares.
    QCOMPARE(QApplication::focusWidget(), grid->fixedBand());
    const QModelIndex current = grid->fixedBand()->currentIndex();
    QCOMPARE(current.column(), int(Column::Borclu));
    // The current row's ID must match the ID the shared dataset is positioned on.
    QCOMPARE(cell(current.row(), Column::Id).data(Qt::EditRole).toLongLong(), cards().integer(u"ID"_s));

    // A screenshot is saved only when SENET_UI_SCREENSHOTS names a folder; the data tag gives
    // names such as carikart-definition.png.
    const QString folder = qEnvironmentVariable("SENET_UI_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(window->grab().save(folder + u"/carikart-"_s + QString::fromUtf8(QTest::currentDataTag()) + u".png"_s));
}

void TstCariKart::cardsAreListedByKey()
{
    open(Mode::Definition);
    const QAbstractItemModel *model = window->grid()->model();
    QCOMPARE(model->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model->index(row, Column::Id).data(Qt::EditRole).toInt(), row + 1);
    QCOMPARE(model->index(1, Column::Borclu).data().toString(), u"İLKER"_s);
    // The key column cannot be edited.
    QVERIFY(!(model->flags(model->index(0, Column::Id)) & Qt::ItemIsEditable));
}

void TstCariKart::valueTypedAndNotLeftIsSavedByKaydet()
{
    open(Mode::Definition);
    clickCell(1, Column::Borclu);
    type(u"İLKER ŞAHİN"_s);
    QVERIFY(QApplication::focusWidget() != window->grid()->fixedBand()); // still in the editor
    click(u"Kaydet"_s);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Accepted));
    // Card 2 holds the new name, and card 1 is unchanged, showing that only the edited card was
    // written.
    QCOMPARE(committedName(2), u"İLKER ŞAHİN"_s);
    QCOMPARE(committedName(1), u"MEHMET KARA"_s);
}

void TstCariKart::tabAndEnterWalkAcrossBothBands()
{
    open(Mode::Definition);
    clickCell(0, Column::Borclu);
    type(u"A"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);   // to T.C. No, still in the fixed band
    type(u"11"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // across to the address
    QCOMPARE(window->grid()->scrollingBand()->currentIndex(), cell(0, Column::Adres1));
    type(u"Gazi Cad."_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the address is dropped
    // Without an editor, Tab and Enter still move on.
    QTest::keyClick(window->grid()->scrollingBand(), Qt::Key_Tab);
    QCOMPARE(window->grid()->scrollingBand()->currentIndex(), cell(0, Column::Adres2));
    QTest::keyClick(window->grid()->scrollingBand(), Qt::Key_Backtab);
    // The first Backtab moves back to Adres 1; the second one leaves the scrolling band for T.C.
    // No in the fixed band.
    QTest::keyClick(window->grid()->scrollingBand(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window->grid()->fixedBand());
    QCOMPARE(window->grid()->fixedBand()->currentIndex(), cell(0, Column::TcNo));

    // Posted at once, not yet permanent.
    QCOMPARE(cards().text(u"BORCLU"_s), u"A"_s);
    QCOMPARE(cards().text(u"TC_NO"_s), u"11"_s);
    QVERIFY(cards().isNull(u"ADRES_1"_s));
    QCOMPARE(committedName(1), u"MEHMET KARA"_s);
    click(u"Kaydet"_s);
    QCOMPARE(committedName(1), u"A"_s);
    QCOMPARE(company->committed(u"SELECT TC_NO FROM BORCLU WHERE ID = 1"_s).toString(), u"11"_s);
}

void TstCariKart::borcluEkleWritesAnEmptyCardAndTakesItsName()
{
    open(Mode::Definition);
    click(u"Borçlu Ekle"_s);
    // The new card gets ID 4 from the generator. It is visible inside Transaction1, yet the
    // committed count stays at 3.
    QCOMPARE(cards().recordCount(), 4);
    QCOMPARE(cards().integer(u"ID"_s), 4);
    QCOMPARE(fb::Query::scalar(data().Transaction1, u"SELECT COUNT(*) FROM BORCLU WHERE ID = 4"_s).toInt(), 1);
    QCOMPARE(company->committedCount(u"BORCLU"_s), 3);
    QCOMPARE(QApplication::focusWidget(), window->grid()->fixedBand());
    QCOMPARE(window->grid()->fixedBand()->currentIndex(), cell(3, Column::Borclu));
    type(u"YENİ BORÇLU"_s);
    click(u"Kaydet"_s);
    QCOMPARE(committedName(4), u"YENİ BORÇLU"_s);
}

void TstCariKart::deletionAsksFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QList<int>>("left");
    const QString one = u"Bu kaydı silmek istiyor musunuz?"_s;
    const QString all = u"Kayıtların tümünü silmek istiyor musunuz?"_s;
    // `left` lists the IDs that remain. Deleting row 1, which is ID 2, leaves 1 and 3, while
    // deleting all leaves none.
    QTest::newRow("Borçlu Sil, Evet") << u"Borçlu Sil"_s << one << QMessageBox::Yes << QList<int>{1, 3};
    QTest::newRow("Borçlu Sil, Hayır") << u"Borçlu Sil"_s << one << QMessageBox::No << QList<int>{1, 2, 3};
    QTest::newRow("Tümünü Sil, Evet") << u"Tümünü Sil"_s << all << QMessageBox::Yes << QList<int>{};
    QTest::newRow("Tümünü Sil, Hayır") << u"Tümünü Sil"_s << all << QMessageBox::No << QList<int>{1, 2, 3};
}

void TstCariKart::deletionAsksFirst()
{
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QList<int>, left);
    open(Mode::Definition);
    clickCell(1, Column::Borclu);
    type(u"YARIM"_s); // what is typed into the card goes with it
    // The responder answers the delete question with `answer` and records what was asked.
    ScopedMessageResponder responder(answer);
    click(button);
    QCOMPARE(responder.requests().size(), 1);
    const MessageRequest asked = responder.requests().constFirst();
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.caption, u"Dikkat"_s);
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);

    QList<int> listed;
    // IDs are read row by row from the grid's model, for as many rows as the dataset holds.
    for (int row = 0; row < cards().recordCount(); ++row)
        listed.append(window->grid()->model()->index(row, Column::Id).data(Qt::EditRole).toInt());
    QCOMPARE(listed, left);
    QCOMPARE(company->committedCount(u"BORCLU"_s), 3); // nothing permanent yet
    click(u"Kaydet"_s);
    QCOMPARE(company->committedCount(u"BORCLU"_s), left.size());
    // Answering No leaves what was typed, and Kaydet keeps it.
    const int typedKept = answer == QMessageBox::No ? 1 : 0;
    QCOMPARE(company->committed(u"SELECT COUNT(*) FROM BORCLU WHERE BORCLU = 'YARIM'"_s).toInt(), typedKept);
}

void TstCariKart::deletingFromAnEmptyListOnlyWarns_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Borçlu Sil") << u"Borçlu Sil"_s;
    QTest::newRow("Tümünü Sil") << u"Tümünü Sil"_s;
}

void TstCariKart::deletingFromAnEmptyListOnlyWarns()
{
    QFETCH(QString, button);
    // With no cards, either button finds nothing to delete.
    open(Mode::Definition, false);
    // The responder would answer Yes, but the warning offers only Ok.
    ScopedMessageResponder responder(QMessageBox::Yes);
    click(button);
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests()[0].text, u"Silinecek kayıt bulunamadı !"_s);
    QCOMPARE(responder.requests()[0].caption, u"Uyarı"_s);
    QCOMPARE(responder.requests()[0].icon, QMessageBox::Warning);
    QCOMPARE(responder.requests()[0].buttons, QMessageBox::Ok);
    QVERIFY(window->isVisible());
}

void TstCariKart::vazgecPutsEveryCardBack()
{
    open(Mode::Definition);
    clickCell(0, Column::Borclu);
    type(u"DEĞİŞTİ"_s);
    // Return closes the editor, so the changed name is posted before the new card is added.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    click(u"Borçlu Ekle"_s);
    type(u"YENİ"_s);
    {
        // The responder is scoped so that it answers only the Tümünü Sil question.
        ScopedMessageResponder responder(QMessageBox::Yes);
        click(u"Tümünü Sil"_s);
    }
    QVERIFY(cards().isEmpty());
    click(u"Vazgeç"_s);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Rejected));

    // After Vazgeç, the three committed cards and their original names are back, and the added
    // card never reached the database.
    QCOMPARE(company->committedCount(u"BORCLU"_s), 3);
    QCOMPARE(committedName(1), u"MEHMET KARA"_s);
    // The list, shared with the main window's tab, shows the database again.
    QCOMPARE(cards().recordCount(), 3);
    QCOMPARE(fb::Query::scalar(data().Transaction1, u"SELECT COUNT(*) FROM BORCLU"_s).toInt(), 3);
    QVERIFY(cards().locate(u"ID"_s, 1));
    QCOMPARE(cards().text(u"BORCLU"_s), u"MEHMET KARA"_s);
    QVERIFY(!cards().locate(u"BORCLU"_s, u"YENİ"_s));
}

void TstCariKart::escapeLeavesTheWindowOpen()
{
    open(Mode::Definition);
    // Neither Escape nor close() hides the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    window->close();
    QVERIFY(window->isVisible());
}

void TstCariKart::kayitSecLinksTheCurrentCardAndCommitsTheRegister()
{
    open(Mode::Selection);
    fb::Dataset &debtors = data().Tbl_Senet_Borclu;
    // The register row with ID 3 gets an uncommitted KEFIL value before the selection is made.
    QVERIFY(debtors.locate(u"ID"_s, 3));
    debtors.edit();
    debtors.setValue(u"KEFIL"_s, u"KEFİL YAZILDI"_s); // pending in the register
    // Row 1 of the grid is card 2, İLKER, with its T.C. No.
    clickCell(1, Column::TcNo);
    ScopedMessageResponder responder;
    click(u"<< Kayıt Seç"_s);
    QVERIFY(responder.requests().isEmpty());
    QVERIFY(!window->isVisible());

    // The register row keeps ID 3 and takes card 2's key, name and T.C. No. The link and the
    // pending KEFIL value are then both committed.
    QCOMPARE(debtors.integer(u"ID"_s), 3);
    QCOMPARE(debtors.integer(u"BORCLU_ID"_s), 2);
    QCOMPARE(debtors.text(u"BORCLU"_s), u"İLKER"_s);
    QCOMPARE(debtors.text(u"TC_NO"_s), u"20000000002"_s);
    QCOMPARE(company->committed(u"SELECT BORCLU_ID FROM SENET_BORCLU WHERE ID = 3"_s).toInt(), 2);
    QCOMPARE(company->committed(u"SELECT KEFIL FROM SENET_BORCLU WHERE ID = 3"_s).toString(), u"KEFİL YAZILDI"_s);
}

void TstCariKart::kayitSecTakesACardStillBeingTyped()
{
    open(Mode::Selection);
    // The register row with ID 1 receives a card that is still in its editor; Kayıt Seç stores
    // that card first, as ID 4.
    QVERIFY(data().Tbl_Senet_Borclu.locate(u"ID"_s, 1));
    click(u"Borçlu Ekle"_s);
    type(u"YENİ KART"_s);
    click(u"<< Kayıt Seç"_s);
    QVERIFY(!window->isVisible());
    QCOMPARE(data().Tbl_Senet_Borclu.integer(u"BORCLU_ID"_s), 4);
    QCOMPARE(data().Tbl_Senet_Borclu.text(u"BORCLU"_s), u"YENİ KART"_s);
    QCOMPARE(committedName(4), u"YENİ KART"_s);
    QCOMPARE(company->committed(u"SELECT BORCLU FROM SENET_BORCLU WHERE ID = 1"_s).toString(), u"YENİ KART"_s);
}

void TstCariKart::kayitSecWithoutCardsSaysSoAndStays()
{
    // With no cards, Kayıt Seç only warns. The register row keeps a null BORCLU_ID and stays in
    // Browse state.
    open(Mode::Selection, false);
    ScopedMessageResponder responder;
    click(u"<< Kayıt Seç"_s);
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests()[0].text, u"Seçilecek kayıt bulunamadı !"_s);
    QCOMPARE(responder.requests()[0].caption, u"Uyarı"_s);
    QCOMPARE(responder.requests()[0].icon, QMessageBox::Warning);
    QVERIFY(window->isVisible());
    QVERIFY(data().Tbl_Senet_Borclu.isNull(u"BORCLU_ID"_s));
    QCOMPARE(data().Tbl_Senet_Borclu.state(), fb::Dataset::State::Browse);
}

// The card being typed is stored before the import window opens over the list.
void TstCariKart::excelDenAktarOpensTheImportWindow()
{
    open(Mode::Definition);
    QString caption;
    // The callback clicks every button captioned "Kapat", so the import window closes itself.
    ModalDriver<TFrm_Excel> importWindow([&caption](TFrm_Excel &shown) {
        caption = shown.windowTitle();
        for (QPushButton *button : shown.findChildren<QPushButton *>()) {
            if (button->text() == u"Kapat"_s)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    QTest::mouseClick(window->button(u"Excel'den Aktar"_s), Qt::LeftButton);
    QVERIFY(importWindow.opened);
    QVERIFY(!importWindow.stayedOpen);
    // The caption must be the window's own TFrm_Excel::caption.
    QCOMPARE(caption, TFrm_Excel::caption);
}

QTEST_MAIN(TstCariKart)
#include "tst_carikart.moc"
