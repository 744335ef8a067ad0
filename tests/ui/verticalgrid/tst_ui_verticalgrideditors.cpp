/*
 * Qt Test cases for the editors behind the grid's rows, using the same VerticalGridTestRecord
 * fixture and the same init and cleanup rules as the grid tests. Cleanup fails any test that
 * leaves a message request untaken. The cases cover the masked telephone editor and how EditMask
 * turns a pattern into a QLineEdit input mask. They also cover reordering of the combo list, the
 * ways a memo pop-up ends, parsing of amounts, dates and whole numbers typed in Turkish style, and
 * the warnings shown when a value is refused. Most cases are data-driven, with a matching _data
 * slot supplying the rows.
 */
#include "VerticalGridTestRecord.h"

#include "fb/Decimal.h"
#include "ui/editors/EditMask.h"
#include "ui/editors/EditorMemoPopup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

// The editors of the grid's rows: what each takes, stores and refuses.
class TstUiVerticalGridEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void maskedEditorStoresLiteralsAndDeleteClears();
    void editMaskTranslation_data();
    void editMaskTranslation();
    void mruListMovesUsedValueToTop();
    void memoPopupKeepsOrDrops_data();
    void memoPopupKeepsOrDrops();
    void acceptsTurkishTyping_data();
    void acceptsTurkishTyping();
    void refusesInvalidValues_data();
    void refusesInvalidValues();

private:
    std::unique_ptr<VerticalGridTestRecord> f;
};

void TstUiVerticalGridEditors::init()
{
    f = std::make_unique<VerticalGridTestRecord>();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
}

void TstUiVerticalGridEditors::cleanup()
{
    // Untaken message requests fail the test, and the first one's text becomes the failure
    // message.
    QVERIFY2(f->messages->requests().isEmpty(), qPrintable(f->messages->requests().value(0).text));
    f.reset();
}

void TstUiVerticalGridEditors::maskedEditorStoresLiteralsAndDeleteClears()
{
    // The second record has an empty telephone, so the mask starts blank.
    f->records->next();
    f->startEditing();
    // Ten digits fill the mask. The literals appear on screen and are stored along with the
    // digits.
    f->typeInto(u"TELEFON"_s, u"2125550101"_s);
    QCOMPARE(f->editorLine()->displayText(), u"(212)555-0101"_s);
    QVERIFY(f->grid->commitEditor());
    QCOMPARE(f->records->value(u"TELEFON"_s).toString(), u"(212)555-0101"_s);

    // The stored text goes back into the mask unchanged.
    QVERIFY(f->grid->focusRow(u"OZEL_KOD"_s));
    QVERIFY(f->grid->focusRow(u"TELEFON"_s));
    QCOMPARE(f->editorLine()->displayText(), u"(212)555-0101"_s);

    // Position 6 lies inside the digits, yet Delete clears every blank of the mask. A Return on
    // the emptied mask then stores null.
    f->editorLine()->setCursorPosition(6);
    QTest::keyClick(f->input(), Qt::Key_Delete);
    QCOMPARE(f->editorLine()->displayText(), u"(___)___-____"_s);
    QTest::keyClick(f->input(), Qt::Key_Return);
    QVERIFY(f->records->isNull(u"TELEFON"_s));
}

void TstUiVerticalGridEditors::editMaskTranslation_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("qtMask");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("stored");

    // Each row gives a pattern, the Qt mask expected from it, a display text, whether that text is
    // complete, and the text that would be stored.
    QTest::newRow("telephone") << VerticalGridTestRecord::phoneMask << u"\\(000\\)999\\-9999;_"_s << u"(212)555-0101"_s << true
                               << u"(212)555-0101"_s;
    // The blanks of the optional area code still count as complete. The stored text drops those
    // blanks but keeps the brackets.
    QTest::newRow("optional area code left out") << VerticalGridTestRecord::phoneMask << u"\\(000\\)999\\-9999;_"_s
                                                 << u"(___)555-0101"_s << true << u"()555-0101"_s;
    // A missing required digit makes the text incomplete; the stored text keeps what was typed.
    QTest::newRow("required digit missing") << VerticalGridTestRecord::phoneMask << u"\\(000\\)999\\-9999;_"_s << u"(212)555-01__"_s
                                            << false << u"(212)555-01"_s;
    // The digit characters come out swapped, 999 becoming 000 and the reverse, because Qt masks
    // use 9 for a required digit and 0 for an optional one. The 0 field keeps literals out of the
    // stored text, and the blank character becomes '*'.
    QTest::newRow("literals not stored") << u"\\(999\\)000-0000;0;*"_s << u"\\(000\\)999\\-9999;*"_s
                                         << u"(212)555-0101"_s << true << u"2125550101"_s;
    // L becomes Qt's A, and 0 becomes 9. The case marker carries over, and the quoted X stays a
    // literal.
    QTest::newRow("letters, case and quoted letter") << u">LL\\X00;1;_"_s << u">AA\\X99;_"_s << u"TRX34"_s << true
                                                     << u"TRX34"_s;
}

void TstUiVerticalGridEditors::editMaskTranslation()
{
    QFETCH(QString, pattern);
    QFETCH(QString, qtMask);
    QFETCH(QString, shown);
    QFETCH(bool, complete);
    QFETCH(QString, stored);

    const EditMask mask = EditMask::fromPattern(pattern);
    QCOMPARE(mask.inputMask(), qtMask);
    QCOMPARE(mask.isComplete(shown), complete);
    QCOMPARE(mask.storedText(shown), stored);
    // None of the display texts in the table is blank.
    QVERIFY(!mask.isBlank(shown));

    // What QLineEdit shows for the stored text under the translated mask.
    QLineEdit line;
    // Feeding the stored text back through QLineEdit under the translated mask must give the same
    // stored text, even when literals are not stored.
    line.setInputMask(mask.inputMask());
    line.setText(stored);
    QCOMPARE(mask.storedText(line.displayText()), stored);
}

void TstUiVerticalGridEditors::mruListMovesUsedValueToTop()
{
    f->startEditing();
    // Sets the drop-down list of the combo row before anything is typed.
    f->grid->setRowItems(u"OZEL_KOD"_s, {u"A1"_s, u"B2"_s, u"C3"_s});
    f->typeInto(u"OZEL_KOD"_s, u"C3"_s);
    // Committing a value already in the list moves it to the front without making a duplicate.
    QTest::keyClick(f->input(), Qt::Key_Return);
    QCOMPARE(f->records->value(u"OZEL_KOD"_s).toString(), u"C3"_s);
    QCOMPARE(f->grid->rowItems(u"OZEL_KOD"_s), (QStringList{u"C3"_s, u"A1"_s, u"B2"_s}));

    f->typeInto(u"OZEL_KOD"_s, u"YENİ"_s);
    // A value not yet in the list is inserted at the front.
    QVERIFY(f->grid->commitEditor());
    QCOMPARE(f->records->value(u"OZEL_KOD"_s).toString(), u"YENİ"_s);
    QCOMPARE(f->grid->rowItems(u"OZEL_KOD"_s), (QStringList{u"YENİ"_s, u"C3"_s, u"A1"_s, u"B2"_s}));

    // The open drop-down offers the list in its new order.
    const auto *combo = f->grid->editor()->findChild<QComboBox *>();
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(0), u"YENİ"_s);
    QCOMPARE(combo->currentText(), u"YENİ"_s);
}

void TstUiVerticalGridEditors::memoPopupKeepsOrDrops_data()
{
    QTest::addColumn<QString>("finish");
    QTest::addColumn<bool>("kept");

    QTest::newRow("Ctrl+Enter") << u"ctrl+enter"_s << true;
    QTest::newRow("click outside") << u"click outside"_s << true;
    QTest::newRow("Tamam") << u"ok button"_s << true;
    QTest::newRow("Escape") << u"escape"_s << false;
}

void TstUiVerticalGridEditors::memoPopupKeepsOrDrops()
{
    QFETCH(QString, finish);
    QFETCH(bool, kept);

    f->startEditing();
    QSignalSpy edited(f->grid, &VerticalGrid::valueEdited);
    QVERIFY(f->grid->focusRow(u"NOTLAR"_s));
    auto *memo = qobject_cast<EditorMemoPopup *>(f->grid->editor());
    QVERIFY(memo);
    // F4 opens the pop-up. The focused input then becomes a QPlainTextEdit that holds the full
    // text across several lines.
    QTest::keyClick(f->input(), Qt::Key_F4);
    QVERIFY(memo->isPopupOpen());
    auto *text = qobject_cast<QPlainTextEdit *>(f->input());
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), u"ilk satır\nikinci satır"_s);
    // A plain Return inside the pop-up inserts a new line and leaves the pop-up open.
    QTest::keyClick(text, Qt::Key_Return);
    typeText(text, u"üçüncü"_s);

    if (finish == u"ctrl+enter"_s) {
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
    } else if (finish == u"click outside"_s) {
        // Qt hands a click outside an open pop-up to the pop-up itself.
        QTest::mouseClick(text->window(), Qt::LeftButton, {}, QPoint(-5, -5));
    } else if (finish == u"ok button"_s) {
        auto *buttons = text->parentWidget()->findChild<QDialogButtonBox *>();
        // The data row expects this first button of the box to keep the text.
        buttons->buttons().first()->click();
    } else {
        QTest::keyClick(text, Qt::Key_Escape);
    }

    // However the pop-up ends, it closes while the grid keeps editing NOTLAR. The text is stored
    // and signalled only in the keeping cases.
    QVERIFY(!memo->isPopupOpen());
    const QString expected = kept ? u"ilk satır\nikinci satır\nüçüncü"_s : u"ilk satır\nikinci satır"_s;
    QCOMPARE(f->records->value(u"NOTLAR"_s).toString(), expected);
    QCOMPARE(edited.count(), kept ? 1 : 0);
    QVERIFY(f->grid->isEditing());
}

void TstUiVerticalGridEditors::acceptsTurkishTyping_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");

    // Amounts accept a dot between thousands and a comma before decimals, and they are shown
    // padded to two decimals.
    QTest::newRow("amount with thousands") << u"TUTAR"_s << u"1.234,5"_s
                                           << QVariant::fromValue(fb::Decimal{123450, -2}) << u"1.234,50 "_s;
    QTest::newRow("negative amount") << u"TUTAR"_s << u"-0,05"_s << QVariant::fromValue(fb::Decimal{-5, -2})
                                     << u"-0,05 "_s;
    // The date digits fill a day.month.year mask; the 29th of February is valid in a leap year.
    QTest::newRow("date with dots") << u"VADE"_s << u"29022024"_s << QVariant(QDate(2024, 2, 29))
                                    << u"29.02.2024"_s;
    // A whole number accepts a dot between thousands, but the row shows it without one.
    QTest::newRow("whole number") << u"ADET"_s << u"1.250"_s << QVariant(qlonglong(1250)) << u"1250"_s;
}

void TstUiVerticalGridEditors::acceptsTurkishTyping()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);

    f->startEditing();
    QVERIFY(f->grid->focusRow(key));
    // Selecting all makes the typed text replace the current value instead of adding to it.
    f->editorLine()->selectAll();
    typeText(f->input(), typed);
    QVERIFY(f->grid->commitEditor());
    QCOMPARE(f->tree()->currentItem()->text(1), shown);
    f->records->post(); // the grid now reads the row as the database holds it
    // The value read back after posting has the type the row produces: a Decimal with exponent -2,
    // a QDate or a qlonglong.
    QCOMPARE(f->grid->value(key), stored);
    QCOMPARE(f->tree()->currentItem()->text(1), shown);
}

void TstUiVerticalGridEditors::refusesInvalidValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    // byClick chooses between leaving by a click on another row and pressing Return.
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QString>("message");

    QTest::newRow("day that does not exist")
        << u"VADE"_s << u"31022024"_s << false
        << u"\"31.02.2024\" geçerli bir tarih değil. Tarihi gün.ay.yıl biçiminde (örneğin 05.03.2024) giriniz."_s;
    // A half-typed date is quoted as it is shown, mask blanks included.
    QTest::newRow("half-typed date")
        << u"VADE"_s << u"1203"_s << true
        << u"\"12.03.____\" geçerli bir tarih değil. Tarihi gün.ay.yıl biçiminde (örneğin 05.03.2024) giriniz."_s;
    QTest::newRow("amount with three decimals")
        << u"TUTAR"_s << u"12,345"_s << false
        << u"\"12,345\" geçerli bir tutar değil. Tutarı en fazla 2 ondalık haneyle, örneğin 1.234,56 biçiminde "
           "giriniz."_s;
    QTest::newRow("amount in words")
        << u"TUTAR"_s << u"on lira"_s << true
        << u"\"on lira\" geçerli bir tutar değil. Tutarı en fazla 2 ondalık haneyle, örneğin 1.234,56 biçiminde "
           "giriniz."_s;
    // The dots must group digits in threes, so "12.34,5" is refused.
    QTest::newRow("amount with misplaced dots")
        << u"TUTAR"_s << u"12.34,5"_s << false
        << u"\"12.34,5\" geçerli bir tutar değil. Tutarı en fazla 2 ondalık haneyle, örneğin 1.234,56 biçiminde "
           "giriniz."_s;
    QTest::newRow("whole number with decimals")
        << u"ADET"_s << u"1,5"_s << false
        << u"\"1,5\" geçerli bir tam sayı değil. Sayıyı ondalık hanesiz, örneğin 1.250 biçiminde giriniz."_s;
    // The message states the field's limit of 10 characters and the 15 characters that were typed.
    QTest::newRow("text longer than the field")
        << u"BORCLU"_s << u"Çok uzun bir ad"_s << true
        << u"Girilen değer çok uzun: bu alana en fazla 10 karakter yazılabilir, 15 karakter yazıldı. "
           "Lütfen değeri kısaltınız."_s;
    // Only six digits of the telephone are typed; the message quotes the masked text and points to
    // Delete as the way to clear the content.
    QTest::newRow("telephone half typed")
        << u"TELEFON"_s << u"212555"_s << false
        << u"Girilen değer eksik: \"(212)555-____\". Eksik haneleri tamamlayınız ya da içeriği silmek için "
           "DELETE tuşuna basınız."_s;
}

void TstUiVerticalGridEditors::refusesInvalidValues()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(bool, byClick);
    QFETCH(QString, message);

    f->startEditing();
    const QVariant before = f->records->value(key);
    QSignalSpy edited(f->grid, &VerticalGrid::valueEdited);
    QVERIFY(f->grid->focusRow(key));
    f->editorLine()->selectAll();
    typeText(f->input(), typed);
    // The editor text is captured here so that the checks below prove the refused text stays in
    // the editor unchanged.
    const QString typedText = f->editorLine()->text();

    if (byClick) {
        // A click on another row is refused the same way as Enter.
        QTreeWidgetItem *other = f->item(u"Özel Kod"_s);
        QTest::mouseClick(f->tree()->viewport(), Qt::LeftButton, {}, f->tree()->visualItemRect(other).center());
    } else {
        QTest::keyClick(f->input(), Qt::Key_Return);
    }

    // Exactly one warning is raised, and taking it keeps cleanup from failing.
    const QList<MessageRequest> shown = f->takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, message);
    QCOMPARE(shown.at(0).caption, u"Uyarı"_s);
    QCOMPARE(shown.at(0).icon, QMessageBox::Warning);
    // After the refusal, the row, its open editor, the dataset value and the signal count are all
    // unchanged.
    QCOMPARE(f->grid->currentKey(), key);
    QVERIFY(f->grid->isEditing());
    QCOMPARE(f->editorLine()->text(), typedText);
    QCOMPARE(f->records->value(key), before);
    QCOMPARE(edited.count(), 0);

    // Mended, the value goes through.
    f->editorLine()->clear();
    // An emptied editor commits on every row in the table, so each case ends without a pending
    // message.
    QVERIFY(f->grid->commitEditor());
}

QTEST_MAIN(TstUiVerticalGridEditors)
#include "tst_ui_verticalgrideditors.moc"
