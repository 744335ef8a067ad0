/*
 * Qt Test cases that drive a VerticalGrid through the shared VerticalGridTestRecord fixture. Each
 * test gets a new fixture in init and waits for its window to become active. Cleanup fails the
 * test if any message request was left untaken, so a test that expects a refusal must drain the
 * messages with takeMessages. The cases cover row order and visibility, following the dataset's
 * current record, committing typed text into the dataset with the valueEdited signal, and key
 * movement across hidden, read-only, category and parent rows. They also cover the TypedInput
 * hooks, a grid that holds values with no dataset, and the debtor panel built from
 * debtorPanelRows.
 */
#include "VerticalGridTestRecord.h"

#include "fb/Decimal.h"
#include "fb/Query.h"
#include "ui/TypedInput.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The debtor panel of the main window, row for row.
QList<VerticalGridRow> debtorPanelRows()
{
    using Row = VerticalGridRow;
    const auto text = [](const QString &caption, const QString &field) { return Row::field(caption, field); };
    // Telephone rows are plain text rows that carry the delete hint as their tool tip; the second
    // guarantor's telephone rows are built with text, so they have no hint.
    const auto phone = [&](const QString &caption, const QString &field) {
        return text(caption, field).withToolTip(VerticalGridTestRecord::deleteHint);
    };
    // Counting the four children of the parent row, the list holds 36 rows, the number
    // rendersDebtorPanel checks. One of them is hidden, and four sit under the parent, which gives
    // the 31 rows it expects on screen.
    return {
        Row::category(u"BORÇLU BİLGİLERİ"_s),
        Row::field(u"Borçlu Adı"_s, u"BORCLU"_s, EditorKind::EllipsisText),
        text(u"Adres"_s, u"ADRES_1"_s),
        text(u"Adres Devamı"_s, u"ADRES_2"_s),
        text(u"T.C. Numarası"_s, u"TC_NO"_s),
        text(u"Vergi Dairesi"_s, u"VERGI_DAIRESI"_s),
        text(u"Vergi No"_s, u"VERGI_NO"_s),
        phone(u"Telefon 1"_s, u"TELEFON_1"_s),
        phone(u"Telefon 2"_s, u"TELEFON_2"_s),
        Row::field(u"Telefon 3"_s, u"TELEFON_3"_s, EditorKind::MaskedText)
            .withMask(VerticalGridTestRecord::phoneMask)
            .withToolTip(VerticalGridTestRecord::deleteHint)
            .asHidden(),
        Row::parent(u"Ek Bilgiler"_s,
                    {text(u"Ek Bilgi 1"_s, u"EK_BILGI_1"_s), text(u"Ek Bilgi 2"_s, u"EK_BILGI_2"_s),
                     text(u"Ek Bilgi 3"_s, u"EK_BILGI_3"_s), text(u"Ek Bilgi 4"_s, u"EK_BILGI_4"_s)},
                    true),
        Row::field(u"Özel Kod"_s, u"OZEL_KOD"_s, EditorKind::MruCombo),
        Row::category(u"KEFİL 1 BİLGİLERİ"_s),
        text(u"Kefil Adı"_s, u"KEFIL"_s),
        text(u"Adres"_s, u"KEFIL_ADRES_1"_s),
        text(u"Adres Devamı"_s, u"KEFIL_ADRES_2"_s),
        text(u"T.C. Numarası"_s, u"KEFIL_TC_NO"_s),
        text(u"Vergi Dairesi"_s, u"KEFIL_VD"_s),
        text(u"Vergi No"_s, u"KEFIL_VN"_s),
        phone(u"Telefon 1"_s, u"KEFIL_TELEFON_1"_s),
        phone(u"Telefon 2"_s, u"KEFIL_TELEFON_2"_s),
        Row::category(u"KEFİL 2 BİLGİLERİ"_s),
        text(u"Kefil Adı"_s, u"KEFIL2"_s),
        text(u"Adres"_s, u"KEFIL2_ADRES_1"_s),
        text(u"Adres Devamı"_s, u"KEFIL2_ADRES_2"_s),
        text(u"Vergi Dairesi"_s, u"KEFIL2_VD"_s),
        text(u"Vergi No"_s, u"KEFIL2_VN"_s),
        text(u"T.C. Numarası"_s, u"KEFIL2_TC_NO"_s),
        text(u"Telefon 1"_s, u"KEFIL2_TELEFON_1"_s),
        text(u"Telefon 2"_s, u"KEFIL2_TELEFON_2"_s),
        Row::category(u"DİĞER BİLGİLER"_s),
        Row::field(u"Notlar"_s, u"NOTLAR"_s, EditorKind::MemoPopup),
    };
}

} // namespace

// Rows, binding, keys and focus of the grid itself.
class TstUiVerticalGrid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsRowsInOrder();
    void followsTheCurrentRow();
    void commitWritesTheDatasetAndSignals();
    void unchangedValueIsNotAnEdit();
    void disabledGridDoesNotEdit();
    void keysMoveToTheNextEditableRow_data();
    void keysMoveToTheNextEditableRow();
    void typingOnARowStartsItsEditor();
    void leavingTheGridStoresTheValue();
    void commandsSettleTypedValues();
    void datasetCancelClosesTheEditor();
    void ellipsisStoresTypedTextThenSignals();
    void ellipsisWithoutReceiverIsDisabled();
    void unboundGridHoldsTypedValues();
    void rendersDebtorPanel();

private:
    // Rebuilt by init and destroyed by cleanup. Tests that reset its window still use its helpers,
    // such as input and takeMessages.
    std::unique_ptr<VerticalGridTestRecord> f;
};

void TstUiVerticalGrid::init()
{
    f = std::make_unique<VerticalGridTestRecord>();
    // Key clicks and focus checks need the fixture window to be the active one, so the test stops
    // here if it never becomes active.
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
}

void TstUiVerticalGrid::cleanup()
{
    // value(0) yields a default request when the list is empty, so building the failure text is
    // harmless on the passing path; only a leftover message fails the test.
    QVERIFY2(f->messages->requests().isEmpty(), qPrintable(f->messages->requests().value(0).text));
    f.reset();
}

void TstUiVerticalGrid::showsRowsInOrder()
{
    // Fixes the fixture's rows top to bottom. The dashed entries sit one level down, as the check
    // at the end shows by opening "Ek Bilgiler" when VADE is focused.
    QCOMPARE(shownCaptions(f->tree()),
             (QStringList{u"BORÇLU BİLGİLERİ"_s, u"Borçlu Adı"_s, u"Telefon"_s, u"-Telefon 3"_s, u"Ek Bilgiler"_s,
                          u"-Vade"_s, u"-Adet"_s, u"Özel Kod"_s, u"DİĞER BİLGİLER"_s, u"Tutar"_s, u"Notlar"_s,
                          u"Veri Tabanı Adı"_s}));
    // Category rows and the database-name row are not enabled items, so neither can become the
    // current row.
    QVERIFY(!(f->item(u"BORÇLU BİLGİLERİ"_s)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(f->item(u"Veri Tabanı Adı"_s)->flags() & Qt::ItemIsEnabled));
    QCOMPARE(f->item(u"Telefon"_s)->toolTip(1), VerticalGridTestRecord::deleteHint);
    // The caption width on the grid is the width of the tree's first column, here 93 on both.
    QCOMPARE(f->grid->captionWidth(), 93);
    QCOMPARE(f->tree()->columnWidth(0), 93);

    f->startEditing();
    QVERIFY(f->grid->focusRow(u"TUTAR"_s));
    // focusRow returns false for a hidden row, for a row that cannot be edited and for a key no
    // row has. None of these calls moves the current row away from TUTAR, as the next check shows.
    QVERIFY(!f->grid->focusRow(u"TELEFON_3"_s));
    QVERIFY(!f->grid->focusRow(u"DATA_YOL"_s));
    QVERIFY(!f->grid->focusRow(u"YOK"_s));
    QCOMPARE(f->grid->currentKey(), u"TUTAR"_s);

    // A click on a parent row opens and closes it.
    QTreeWidgetItem *parent = f->item(u"Ek Bilgiler"_s);
    // A click at the centre of the parent's rectangle toggles it open, and a second click closes
    // it again.
    QTest::mouseClick(f->tree()->viewport(), Qt::LeftButton, {}, f->tree()->visualItemRect(parent).center());
    QVERIFY(parent->isExpanded());
    QTest::mouseClick(f->tree()->viewport(), Qt::LeftButton, {}, f->tree()->visualItemRect(parent).center());
    QVERIFY(!parent->isExpanded());

    // A row under a closed parent opens it when focused.
    QVERIFY(f->grid->focusRow(u"VADE"_s));
    QVERIFY(f->item(u"Ek Bilgiler"_s)->isExpanded());
    QCOMPARE(f->grid->currentKey(), u"VADE"_s);
    // Focusing a row while the fixture is editing also opens that row's editor.
    QVERIFY(f->grid->isEditing());
}

void TstUiVerticalGrid::followsTheCurrentRow()
{
    // Column 1 is the value column, so this reads what the grid displays rather than what the
    // dataset holds.
    const auto shown = [this](const QString &caption) { return f->item(caption)->text(1); };
    QCOMPARE(shown(u"Borçlu Adı"_s), u"Ayşe"_s);
    QCOMPARE(shown(u"Telefon"_s), u"(312)444-1234"_s);
    QCOMPARE(shown(u"Vade"_s), u"05.03.2024"_s);
    QCOMPARE(shown(u"Adet"_s), u"3"_s);
    // The amount is shown with a dot between thousands, a comma before decimals and a trailing
    // space from the row's display format.
    QCOMPARE(shown(u"Tutar"_s), u"1.234,56 "_s);
    // NOTLAR holds two lines here (the memo test opens it as "ilk satır\nikinci satır"), so only
    // the first line is shown, followed by an ellipsis.
    QCOMPARE(shown(u"Notlar"_s), u"ilk satır …"_s);
    QCOMPARE(shown(u"Veri Tabanı Adı"_s), u"2024_14_05_33"_s);
    // The typed value comes back as a Decimal: 123456 with exponent -2 is 1234.56.
    QCOMPARE(f->grid->value(u"TUTAR"_s).value<fb::Decimal>(), (fb::Decimal{123456, -2}));
    // Keys match without regard to case: "vade" finds the VADE row.
    QCOMPARE(f->grid->value(u"vade"_s).toDate(), QDate(2024, 3, 5));

    // Moving the dataset to its next record refreshes every row. A null telephone shows as empty,
    // and a null date reads back as a null variant.
    f->records->next();
    QCOMPARE(shown(u"Borçlu Adı"_s), u"Ilgaz"_s);
    QCOMPARE(shown(u"Telefon"_s), QString());
    QCOMPARE(shown(u"Tutar"_s), u"-12,50 "_s);
    QVERIFY(f->grid->value(u"VADE"_s).isNull());

    // A closed dataset empties the value column; reopening it shows the first record again.
    f->records->close();
    QCOMPARE(shown(u"Borçlu Adı"_s), QString());
    f->records->open();
    QCOMPARE(shown(u"Borçlu Adı"_s), u"Ayşe"_s);
}

void TstUiVerticalGrid::commitWritesTheDatasetAndSignals()
{
    f->startEditing();
    QSignalSpy edited(f->grid, &VerticalGrid::valueEdited);
    f->typeInto(u"BORCLU"_s, u"Yeni Ad"_s);
    QCOMPARE(f->records->value(u"BORCLU"_s).toString(), u"Ayşe"_s); // nothing stored while typing
    // Return stores the typed text and emits valueEdited once, with the key as its first argument.
    // It then moves on to the next editable row, TELEFON.
    QTest::keyClick(f->input(), Qt::Key_Return);

    QCOMPARE(f->records->value(u"BORCLU"_s).toString(), u"Yeni Ad"_s);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), u"BORCLU"_s);
    QCOMPARE(f->item(u"Borçlu Adı"_s)->text(1), u"Yeni Ad"_s);
    QCOMPARE(f->grid->currentKey(), u"TELEFON"_s);

    // Posting writes the edited record to the database, which a query through the fixture's own
    // transaction then reads back.
    f->records->post();
    QCOMPARE(fb::Query::scalar(*f->transaction, u"SELECT BORCLU FROM KAYIT WHERE ID = 1"_s).toString(), u"Yeni Ad"_s);
}

void TstUiVerticalGrid::unchangedValueIsNotAnEdit()
{
    f->startEditing();
    QSignalSpy edited(f->grid, &VerticalGrid::valueEdited);
    QVERIFY(f->grid->focusRow(u"TUTAR"_s));
    QCOMPARE(f->editorLine()->text(), u"1.234,56"_s);
    f->editorLine()->setText(u"1234,56"_s); // the same amount typed another way
    // The commit succeeds, but the parsed amount equals the stored one, so no edit is signalled.
    QVERIFY(f->grid->commitEditor());
    QCOMPARE(edited.count(), 0);
}

void TstUiVerticalGrid::disabledGridDoesNotEdit()
{
    f->records->edit();
    f->grid->setEnabled(false);
    // A disabled grid still moves its current row, but it never opens an editor.
    QVERIFY(f->grid->focusRow(u"BORCLU"_s));
    QVERIFY(!f->grid->isEditing());

    f->grid->setEnabled(true);
    f->typeInto(u"BORCLU"_s, u"Yazılan"_s);
    // Disabling the grid while editing closes the editor and drops the typed text; nothing reaches
    // the dataset.
    f->grid->setEnabled(false);
    QVERIFY(!f->grid->isEditing());
    QCOMPARE(f->records->value(u"BORCLU"_s).toString(), u"Ayşe"_s);
}

void TstUiVerticalGrid::keysMoveToTheNextEditableRow_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("openParent");
    QTest::addColumn<QString>("expected");

    // Each row gives the start key, the key pressed, whether "Ek Bilgiler" is open, and the row
    // that must become current.
    QTest::newRow("Enter to the next row") << u"BORCLU"_s << int(Qt::Key_Return) << false << u"TELEFON"_s;
    QTest::newRow("Tab to the next row") << u"BORCLU"_s << int(Qt::Key_Tab) << false << u"TELEFON"_s;
    // From TELEFON, the hidden TELEFON_3 row and the children of the closed parent are passed
    // over, landing on OZEL_KOD.
    QTest::newRow("over hidden row and closed parent") << u"TELEFON"_s << int(Qt::Key_Enter) << false
                                                       << u"OZEL_KOD"_s;
    QTest::newRow("into an open parent") << u"TELEFON"_s << int(Qt::Key_Return) << true << u"VADE"_s;
    QTest::newRow("out of a parent") << u"ADET"_s << int(Qt::Key_Return) << true << u"OZEL_KOD"_s;
    QTest::newRow("over a category") << u"OZEL_KOD"_s << int(Qt::Key_Return) << false << u"TUTAR"_s;
    QTest::newRow("Shift+Tab back over a category") << u"TUTAR"_s << int(Qt::Key_Backtab) << false
                                                    << u"OZEL_KOD"_s;
    // The Down arrow moves the same way Return does, from TUTAR to NOTLAR.
    QTest::newRow("Down arrow") << u"TUTAR"_s << int(Qt::Key_Down) << false << u"NOTLAR"_s;
    // Only the read-only database-name row follows NOTLAR, so Return keeps NOTLAR current.
    QTest::newRow("last row stays, read-only row passed") << u"NOTLAR"_s << int(Qt::Key_Return) << false
                                                          << u"NOTLAR"_s;
}

void TstUiVerticalGrid::keysMoveToTheNextEditableRow()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(bool, openParent);
    QFETCH(QString, expected);

    f->startEditing();
    // The parent's state is set before focusing. Focusing VADE or ADET would open it in any case,
    // so the closed cases start from other rows.
    f->item(u"Ek Bilgiler"_s)->setExpanded(openParent);
    QVERIFY(f->grid->focusRow(from));
    // Key_Backtab is what Shift+Tab produces, so the modifier is sent along with it.
    QTest::keyClick(f->input(), Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(f->grid->currentKey(), expected);
    QVERIFY(f->grid->isEditing());
    // The focused input must belong to the editor of the new row, which proves the editor moved
    // together with the current row.
    QVERIFY(f->grid->editor()->owns(f->input()));
}

void TstUiVerticalGrid::typingOnARowStartsItsEditor()
{
    f->startEditing();
    // Passing false makes the row current without opening its editor.
    QVERIFY(f->grid->focusRow(u"TUTAR"_s, false));
    QVERIFY(!f->grid->isEditing());
    // The first character typed on the tree opens the editor and is kept as its first character,
    // which gives "75,5" after the rest is typed.
    typeText(f->tree(), u"7"_s);
    QVERIFY(f->grid->isEditing());
    typeText(f->input(), u"5,5"_s); // the editor has the focus now
    QCOMPARE(f->editorLine()->text(), u"75,5"_s);
    QTest::keyClick(f->input(), Qt::Key_Return);
    // "75,5" is stored as 7550 with exponent -2, that is 75.50.
    QCOMPARE(f->records->decimal(u"TUTAR"_s), (fb::Decimal{7550, -2}));
}

// A command chosen by its key leaves the focus in the editor: it takes the
// typed value itself, stops on one the editor refuses, or throws it away.
void TstUiVerticalGrid::commandsSettleTypedValues()
{
    f->startEditing();
    QSignalSpy edited(f->grid, &VerticalGrid::valueEdited);
    f->typeInto(u"BORCLU"_s, u"Başka"_s);
    // take asks the editing grid to store its typed text. On success it returns true, emits
    // valueEdited once and leaves the editor open.
    QVERIFY(TypedInput::take());
    QCOMPARE(f->records->value(u"BORCLU"_s).toString(), u"Başka"_s);
    QCOMPARE(edited.count(), 1);
    QVERIFY(f->grid->isEditing());

    const QVariant amount = f->records->value(u"TUTAR"_s);
    QVERIFY(f->grid->focusRow(u"TUTAR"_s));
    f->editorLine()->selectAll();
    typeText(f->input(), u"on lira"_s);
    // A value the editor refuses makes take return false and raises one message, which is taken
    // here so cleanup passes. The dataset, the typed text and the focus all stay as they were.
    QVERIFY(!TypedInput::take());
    QCOMPARE(f->takeMessages().size(), 1);
    QCOMPARE(f->records->value(u"TUTAR"_s), amount);
    QCOMPARE(f->editorLine()->text(), u"on lira"_s);
    QVERIFY(f->editorLine()->hasFocus());

    // drop discards the typed text and puts the stored value back in the editor. A later take then
    // succeeds without storing anything or signalling.
    TypedInput::drop();
    QVERIFY(f->editorLine()->text() != u"on lira"_s);
    QVERIFY(TypedInput::take());
    QCOMPARE(f->records->value(u"TUTAR"_s), amount);
    QCOMPARE(edited.count(), 1);

    // A grid that is gone is no longer asked.
    f->window.reset();
    // With the fixture window destroyed, no grid is editing, and take returns true.
    QVERIFY(TypedInput::take());
}

void TstUiVerticalGrid::leavingTheGridStoresTheValue()
{
    f->startEditing();
    QSignalSpy edited(f->grid, &VerticalGrid::valueEdited);
    f->typeInto(u"BORCLU"_s, u"Başka"_s);
    // Moving the focus to another widget stores the typed text and signals the edit, just as a
    // commit does.
    f->elsewhere->setFocus();
    QCOMPARE(f->records->value(u"BORCLU"_s).toString(), u"Başka"_s);
    QCOMPARE(edited.count(), 1);
}

void TstUiVerticalGrid::datasetCancelClosesTheEditor()
{
    f->startEditing();
    f->typeInto(u"BORCLU"_s, u"Vazgeçilen"_s);
    // Cancelling the dataset closes the editor and discards the typed text; the row shows the
    // dataset's value again.
    f->records->cancel();
    QVERIFY(!f->grid->isEditing());
    QCOMPARE(f->records->value(u"BORCLU"_s).toString(), u"Ayşe"_s);
    QCOMPARE(f->item(u"Borçlu Adı"_s)->text(1), u"Ayşe"_s);
}

void TstUiVerticalGrid::ellipsisStoresTypedTextThenSignals()
{
    QString keyAtSignal;
    QString storedAtSignal;
    // The handler records the dataset's value at the moment of the signal, which shows that the
    // typed text was stored before ellipsisClicked was emitted.
    connect(f->grid, &VerticalGrid::ellipsisClicked, this, [&](const QString &key) {
        keyAtSignal = key;
        storedAtSignal = f->records->value(u"BORCLU"_s).toString();
    });
    f->startEditing();
    f->typeInto(u"BORCLU"_s, u"Mehmet"_s);
    // The tool button inside the ellipsis editor is the button that emits ellipsisClicked.
    f->grid->editor()->findChild<QToolButton *>()->click();
    QCOMPARE(keyAtSignal, u"BORCLU"_s);
    QCOMPARE(storedAtSignal, u"Mehmet"_s);
}

void TstUiVerticalGrid::ellipsisWithoutReceiverIsDisabled()
{
    f->startEditing();
    f->typeInto(u"BORCLU"_s, u"Mehmet"_s);
    // No slot is connected to ellipsisClicked in this test, and the button is disabled.
    QVERIFY(!f->grid->editor()->findChild<QToolButton *>()->isEnabled());
}

void TstUiVerticalGrid::unboundGridHoldsTypedValues()
{
    using Row = VerticalGridRow;
    // Destroying the fixture window leaves the unbound grid as the only window, though the
    // fixture's helpers stay in use.
    f->window.reset();
    VerticalGrid unbound;
    unbound.setCaptionWidth(120);
    // The formats have a positive and a negative section separated by a semicolon. zeroIfEmpty
    // makes an emptied row hold zero rather than null.
    unbound.setRows({
        Row::field(u"Düzenleme Tarihi"_s, u"DUZENLEME"_s, EditorKind::Date),
        Row::field(u"İşlem Tutarı"_s, u"TUTAR"_s, EditorKind::Amount).withFormat(u",0.00 ;-,0.00 "_s).zeroIfEmpty(),
        Row::field(u"Açıklama"_s, u"ACIKLAMA"_s).withMaxLength(5),
        Row::field(u"Senet Adedi"_s, u"ADET"_s, EditorKind::Integer).withFormat(u",0 ;-,0 "_s).zeroIfEmpty(),
    });
    unbound.setValue(u"DUZENLEME"_s, QDate(2024, 1, 31));
    // A plain 0 set on an Amount row reads back as a Decimal with exponent -2 and is shown as
    // "0,00 ".
    unbound.setValue(u"TUTAR"_s, 0);
    unbound.setValue(u"ACIKLAMA"_s, u"TAKSİT"_s);
    unbound.setValue(u"ADET"_s, 1234);
    unbound.show();
    QVERIFY(QTest::qWaitForWindowActive(&unbound));

    QCOMPARE(unbound.value(u"DUZENLEME"_s).toDate(), QDate(2024, 1, 31));
    QCOMPARE(unbound.value(u"TUTAR"_s).value<fb::Decimal>(), (fb::Decimal{0, -2}));
    QCOMPARE(unbound.value(u"ADET"_s).toLongLong(), 1234);
    const auto *view = unbound.findChild<QTreeWidget *>();
    // Top-level items follow the order given to setRows: item 1 is TUTAR and item 3 is ADET.
    QCOMPARE(view->topLevelItem(1)->text(1), u"0,00 "_s);
    QCOMPARE(view->topLevelItem(3)->text(1), u"1.234 "_s);
    QCOMPARE(view->columnWidth(0), 120);

    QSignalSpy edited(&unbound, &VerticalGrid::valueEdited);
    QVERIFY(unbound.focusRow(u"TUTAR"_s));
    typeText(f->input(), u"1000"_s);
    QTest::keyClick(f->input(), Qt::Key_Return);
    // "1000" is stored as 100000 with exponent -2. Return then signals once and moves the current
    // row to ACIKLAMA.
    QCOMPARE(unbound.value(u"TUTAR"_s).value<fb::Decimal>(), (fb::Decimal{100000, -2}));
    QCOMPARE(view->topLevelItem(1)->text(1), u"1.000,00 "_s);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(unbound.currentKey(), u"ACIKLAMA"_s);

    // A length set on the row holds without a field behind it.
    typeText(f->input(), u"TAKSİTLER"_s);
    // The text now exceeds the five characters allowed by withMaxLength, so the commit is refused,
    // and so is moving to another row. Each refusal raises its own message, which is why two are
    // taken.
    QVERIFY(!unbound.commitEditor());
    QVERIFY(!unbound.focusRow(u"ADET"_s)); // not while the refused text is open
    QCOMPARE(f->takeMessages().size(), 2);
    QCOMPARE(unbound.value(u"ACIKLAMA"_s).toString(), u"TAKSİT"_s);
    // Four characters fit within the limit, so this commit stores the text.
    unbound.editor()->findChild<QLineEdit *>()->setText(u"KISA"_s);
    QVERIFY(unbound.commitEditor());
    QCOMPARE(unbound.value(u"ACIKLAMA"_s).toString(), u"KISA"_s);

    // An emptied whole number counts as 0.
    QVERIFY(unbound.focusRow(u"ADET"_s));
    // Delete empties the editor, and because of zeroIfEmpty the stored value becomes qlonglong 0
    // instead of null.
    QTest::keyClick(f->input(), Qt::Key_Delete);
    QVERIFY(unbound.commitEditor());
    QCOMPARE(unbound.value(u"ADET"_s), QVariant(qlonglong(0)));
}

void TstUiVerticalGrid::rendersDebtorPanel()
{
    f->window.reset();
    QWidget panel;
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *debtor = new VerticalGrid(&panel);
    layout->addWidget(debtor);
    debtor->setRows(debtorPanelRows());
    const QList<std::pair<QString, QString>> values = {
        {u"BORCLU"_s, u"Ayşe Yıldırım"_s},        {u"ADRES_1"_s, u"Atatürk Cad. No: 12"_s},
        {u"ADRES_2"_s, u"Çankaya / Ankara"_s},     {u"TC_NO"_s, u"12345678901"_s},
        {u"VERGI_DAIRESI"_s, u"Kavaklıdere"_s},    {u"TELEFON_1"_s, u"(312)444-1234"_s},
        {u"OZEL_KOD"_s, u"ANKARA"_s},              {u"KEFIL"_s, u"Mehmet Öztürk"_s},
        {u"KEFIL_ADRES_1"_s, u"İnönü Bulvarı 45"_s}, {u"KEFIL_TELEFON_1"_s, u"(532)555-0101"_s},
        {u"NOTLAR"_s, u"Ödemeler ayın 15'inde\nelden yapılır"_s},
    };
    // Each value is set directly on the grid, which has no dataset behind it.
    for (const auto &[key, value] : values)
        debtor->setValue(key, value);
    panel.resize(300, 760);
    panel.show();
    QVERIFY(QTest::qWaitForWindowActive(&panel));

    auto *view = debtor->findChild<QTreeWidget *>();
    int rows = 0;
    int shown = 0;
    // The iterator visits every item, children and hidden rows included. visualItemRect is empty
    // for a hidden row and for a child under a closed parent.
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        ++rows;
        shown += !view->visualItemRect(*it).isEmpty();
    }
    QCOMPARE(rows, 36);
    QCOMPARE(shown, 31); // "Telefon 3" hidden, the four "Ek Bilgi" rows closed
    QVERIFY(debtor->focusRow(u"BORCLU"_s));
    // grab renders the panel, including the focused row's editor, into an image that is saved for
    // viewing.
    QVERIFY(panel.grab().save(u"/tmp/vgrid.png"_s));

    // Disabling the enclosing panel also disables the grid, which ends its editing.
    panel.setEnabled(false);
    QVERIFY(!debtor->isEditing());
    QVERIFY(panel.grab().save(u"/tmp/vgrid-disabled.png"_s));
}

QTEST_MAIN(TstUiVerticalGrid)
#include "tst_ui_verticalgrid.moc"
