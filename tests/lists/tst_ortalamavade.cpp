/*
 * Drives the average due date window through real key and mouse events, the way a person would,
 * and checks what it shows, warns and writes. The Calculator helper shows a fresh window for each
 * test and wraps its header fields, grid cells, buttons and footer. ScopedMessageResponder and
 * ScopedFileDialogResponder record the message boxes and file dialogs raised while they are in
 * scope, so a test can compare their text, caption, icon and file settings. The tests cover the
 * empty start, a worked calculation, Enter moving between cells, refused cell input, the HESAPLA
 * warnings, deleting rows, the three ways to close, and the .xls export, which is read back with
 * python's xlrd.
 */
#include "lists/AverageDueDateDelegate.h"
#include "lists/AverageDueDateFooter.h"
#include "lists/AverageDueDateModel.h"
#include "lists/TFrm_Ortalama_Vade.h"
#include "WorkbookReaders.h"

#include "ui/ScopedFileDialogResponder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/editors/CalendarDateEditor.h"
#include "ui/editors/EditorAmount.h"

#include <QApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using Model = AverageDueDateModel;

namespace {

// Types `text` key by key into `widget`; a Turkish letter goes as the key
// event a Turkish keyboard sends for it.
void typeKeys(QWidget *widget, const QString &text)
{
    // Walks the text one QChar at a time, so each character gets its own key event.
    for (const QChar letter : text) {
        // ASCII goes through keyClicks, which maps it to a real key code. Other characters are
        // sent as Key_unknown carrying the character as text, so the widget receives it as typed
        // text only.
        if (letter.unicode() < 0x80)
            QTest::keyClicks(widget, QString(letter));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
}

// The calculator shown on screen, driven by keys and clicks as a person does.
class Calculator
{
public:
    // Each Calculator owns its own window, so no state carries over from one test to the next.
    Calculator()
    {
        // Showing the window, waiting until it is exposed and making it active are needed before
        // key events reach the focused widget. A failed QVERIFY here only leaves the constructor
        // early; the test is still recorded as failed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
    }

    void click(QPushButton *button) const { QTest::mouseClick(button, Qt::LeftButton); }

    // Replaces the text of a header field: clicked, all selected, typed over.
    void typeInto(QWidget *field, const QString &text) const
    {
        // Takes the first QLineEdit inside the field, which is where typing and selection happen.
        auto *line = field->findChild<QLineEdit *>();
        // Clicking first gives the line focus. Ctrl+A then selects everything, so the typed keys
        // replace the old text instead of adding to it.
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        // With nothing to type, Delete removes the selection and leaves the field empty.
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else
            QTest::keyClicks(line, text);
    }

    // Types into whatever has the keyboard, then Enter.
    static void type(const QString &text)
    {
        // Only makes sense while a cell editor or field has focus. If nothing has focus, the
        // QVERIFY fails and leaves before any key is sent.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Select-all first, so typing replaces any text the cell already holds.
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        typeKeys(focus, text);
        // Return commits the value, and the tests rely on it moving focus on to the next typed
        // cell.
        QTest::keyClick(focus, Qt::Key_Return);
    }

    // "Kayıt Ekle", then the cells typed in order, each ended with Enter.
    void addRow(const QStringList &cells) const
    {
        // An empty list only adds a row and leaves its first cell editor open.
        click(window.kayitEkleButton());
        for (const QString &cell : cells)
            type(cell);
    }

    void clickCell(int row, int column) const
    {
        QTableView &grid = *window.grid();
        // visualRect is in viewport coordinates, so the centre is looked up among the viewport's
        // children.
        const QPoint centre = grid.visualRect(window.rows()->index(row, column)).center();
        // An open editor covers its cell: the click lands on it.
        QWidget *target = grid.viewport()->childAt(centre);
        // With no editor open over the cell, the click goes to the viewport itself.
        if (!target)
            target = grid.viewport();
        // The point is mapped into the target's own coordinates, because mouseClick takes a
        // position local to the widget it clicks.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid.viewport(), centre));
    }

    // data() with no role returns the display text, the same text the grid paints.
    QString shown(int row, int column) const { return window.rows()->index(row, column).data().toString(); }

    QString openEditorText() const
    {
        // Returns a marker string when no editor is open, so a failing QCOMPARE prints something
        // readable instead of dereferencing null.
        const EditorWidget *editor = window.cellEditors()->openEditor();
        return editor ? editor->findChild<QLineEdit *>()->displayText() : u"<no editor>"_s;
    }

    QStringList footer() const
    {
        QStringList texts;
        // Only these five columns have footer text; Belge No and Borçlu are skipped. The Vade
        // entry holds the row count, for example " 2".
        for (int column : {Model::Vade, Model::Tutar, Model::Gun, Model::Valor, Model::ValorTutar})
            texts << window.footer()->text(column);
        return texts;
    }

    // Public, so tests reach the window's widgets and model directly through calc.window.
    TFrm_Ortalama_Vade window;
};

} // namespace

// Each private slot is one test case. A slot named with _data fills the table for the slot of the
// same name, which then runs once per row.
class TestOrtalamaVade : public QObject
{
    Q_OBJECT
private slots:
    void opensEmpty();
    void workedExampleFromTheKeyboard();
    void enterWalksTheTypedCellsOnly();
    void refusedTypingStaysInTheCell_data();
    void refusedTypingStaysInTheCell();
    void hesaplaWithoutTransactionDateWarns_data();
    void hesaplaWithoutTransactionDateWarns();
    void hesaplaOnNoRowsDoesNothing();
    void hesaplaRefusesAnAmountWithoutDueDate();
    void hesaplaTakesTheValueBeingTyped();
    void kayitSilRemovesTheCurrentRow();
    void kayitSilWithoutRowsWarns();
    void closes_data();
    void closes();
    void excelWritesTheGridAsShown();
};

// A new window starts blank and fixed in shape.
void TestOrtalamaVade::opensEmpty()
{
    Calculator calc;
    TFrm_Ortalama_Vade &window = calc.window;
    QCOMPARE(window.windowTitle(), u"Ortalama Vade"_s);
    QVERIFY(window.isModal());
    // No minimise or maximise buttons, and equal minimum and maximum sizes mean the dialog cannot
    // be resized.
    QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    // The transaction date starts at today, while the rate and both result fields start empty.
    QCOMPARE(window.islemTarihi()->result().value.toDate(), QDate::currentDate());
    QVERIFY(window.faizOrani()->result().value.isNull());
    QVERIFY(window.ortValorTarihi()->text().isEmpty());
    QVERIFY(window.ortValorGun()->text().isEmpty());
    QCOMPARE(window.rows()->rowCount(), 0);
    // The footer already shows a zero count and zero sums before any row is added.
    QCOMPARE(calc.footer(), (QStringList{u" 0"_s, u"0,00"_s, u"0"_s, u"0,00"_s, u"0,00"_s}));
    QStringList captions;
    for (int column = 0; column < Model::ColumnCount; ++column)
        captions << window.rows()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(captions, (QStringList{u"Vade"_s, u"Tutar"_s, u"Belge No"_s, u"Borçlu"_s, u"Gün"_s, u"Valör"_s,
                                    u"Valör Tutar"_s}));
    QCOMPARE(window.hesaplaButton()->text(), u"&HESAPLA"_s);
    QCOMPARE(window.kayitSilButton()->text(), u"Kayıt &Sil"_s);
    QCOMPARE(window.excelButton()->text(), u"Excel'e Aktar >>"_s);
    QVERIFY(window.excelButton()->isVisible());
    QVERIFY(window.excelButton()->isEnabled());
}

// Transaction date 01.01.2024 at rate 3. The rows fall due 9 and 19 days later, with amounts 1000
// and 3000.
void TestOrtalamaVade::workedExampleFromTheKeyboard()
{
    Calculator calc;
    calc.typeInto(calc.window.islemTarihi(), u"01012024"_s);
    calc.typeInto(calc.window.faizOrani(), u"3"_s);
    // The Turkish İ in the debtor name goes through typeKeys as text.
    calc.addRow({u"10012024"_s, u"1000"_s, u"A-1"_s, u"ALİ YILMAZ"_s});
    // The amount is typed already in grouped form, with a dot for thousands and a comma for
    // decimals, and it is accepted.
    calc.addRow({u"20012024"_s, u"3.000,00"_s});
    ScopedMessageResponder responder;
    calc.click(calc.window.hesaplaButton());
    QVERIFY(responder.requests().isEmpty());

    // Average days are (9×1000 + 19×3000) / 4000 = 16,5. The date shown is 01.01 plus 16 days, so
    // the half day does not move it to the 18th.
    QCOMPARE(calc.window.ortValorTarihi()->text(), u"17.01.2024"_s);
    QCOMPARE(calc.window.ortValorGun()->text(), u"16,50 "_s);
    // Amounts, valör and valör tutar carry a trailing space, as do both result fields. Empty Belge
    // No and Borçlu cells show as empty strings.
    const QList<QStringList> expected = {
        {u"10.01.2024"_s, u"1.000,00 "_s, u"A-1"_s, u"ALİ YILMAZ"_s, u"9"_s, u"2,25 "_s, u"997,75 "_s},
        {u"20.01.2024"_s, u"3.000,00 "_s, QString(), QString(), u"19"_s, u"14,25 "_s, u"2.957,25 "_s}};
    for (int row = 0; row < 2; ++row) {
        QStringList cells;
        for (int column = 0; column < Model::ColumnCount; ++column)
            cells << calc.shown(row, column);
        QCOMPARE(cells, expected.at(row));
    }
    // Gün 28 is 9 + 19, and Valör Tutar 3.955,00 is 997,75 + 2.957,25. The Valör cell equals the
    // 16,50 shown in the result field.
    QCOMPARE(calc.footer(), (QStringList{u" 2"_s, u"4.000,00"_s, u"28"_s, u"16,50"_s, u"3.955,00"_s}));

    // Another rate and another day recompute every row and both results.
    calc.typeInto(calc.window.faizOrani(), QString());
    // From 10.01 the days become 0 and 10, so (0×1000 + 10×3000) / 4000 = 7,5, and 10.01 plus 7
    // days is again 17.01.
    calc.typeInto(calc.window.islemTarihi(), u"10012024"_s);
    calc.click(calc.window.hesaplaButton());
    QCOMPARE(calc.window.ortValorTarihi()->text(), u"17.01.2024"_s);
    QCOMPARE(calc.window.ortValorGun()->text(), u"7,50 "_s);
    // With the rate emptied, the footer's Valör cell still follows the average days (7,50), while
    // the Valör Tutar sum is 0,00.
    QCOMPARE(calc.footer(), (QStringList{u" 2"_s, u"4.000,00"_s, u"10"_s, u"7,50"_s, u"0,00"_s}));
}

// Two blank rows, with editing started by a click on the first row's Vade cell.
void TestOrtalamaVade::enterWalksTheTypedCellsOnly()
{
    Calculator calc;
    QTableView &grid = *calc.window.grid();
    calc.addRow({});
    calc.addRow({});
    calc.clickCell(0, Model::Vade);
    QList<int> columns;
    QList<int> rows;
    // Five Enter presses pass the four typed cells of row 0 and then land on row 1's Vade. The
    // computed Gün, Valör and Valör Tutar cells are never visited.
    for (int step = 0; step < 5; ++step) {
        QVERIFY(calc.window.cellEditors()->openEditor()); // the focused cell always edits
        rows << grid.currentIndex().row();
        columns << grid.currentIndex().column();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(rows, (QList<int>{0, 0, 0, 0, 1}));
    QCOMPARE(columns, (QList<int>{Model::Vade, Model::Tutar, Model::BelgeNo, Model::Borclu, Model::Vade}));

    // A computed cell takes no click.
    const QModelIndex before = grid.currentIndex();
    // Clicking a computed cell leaves the current cell where it was.
    calc.clickCell(0, Model::Valor);
    QCOMPARE(grid.currentIndex(), before);
}

// Each row gives the column typed into, the keys typed, the text the editor must still show, and
// the expected warning.
void TestOrtalamaVade::refusedTypingStaysInTheCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");
    // Digits typed into a date cell come back with dots inserted, so 31022024 is kept as
    // 31.02.2024.
    QTest::newRow("31 February") << int(Model::Vade) << u"31022024"_s << u"31.02.2024"_s
                                 << u"\"31.02.2024\" geçerli bir tarih değil. Tarihi gün.ay.yıl biçiminde "
                                    "(örneğin 05.03.2024) giriniz."_s;
    QTest::newRow("month 13") << int(Model::Vade) << u"01132024"_s << u"01.13.2024"_s
                              << u"\"01.13.2024\" geçerli bir tarih değil. Tarihi gün.ay.yıl biçiminde "
                                 "(örneğin 05.03.2024) giriniz."_s;
    QTest::newRow("letters in an amount")
        << int(Model::Tutar) << u"12a4"_s << u"12a4"_s
        << u"\"12a4\" geçerli bir tutar değil. Tutarı en fazla 2 ondalık haneyle, örneğin 1.234,56 biçiminde "
           "giriniz."_s;
    // Seventeen integer digits are one more than the largest amount the warning names. The
    // negative case is refused with the same message.
    QTest::newRow("beyond NUMERIC(18,2)") << int(Model::Tutar) << u"12345678901234567"_s << u"12345678901234567"_s
                                          << u"Tutar en fazla 9.999.999.999.999.999,99 olabilir."_s;
    QTest::newRow("negative beyond NUMERIC(18,2)")
        << int(Model::Tutar) << u"-10000000000000000"_s << u"-10000000000000000"_s
        << u"Tutar en fazla 9.999.999.999.999.999,99 olabilir."_s;
    // Thirty-one characters against a limit of 30; the message reports both counts.
    QTest::newRow("document number of 31") << int(Model::BelgeNo) << QString(31, u'7') << QString(31, u'7')
                                           << u"Girilen değer çok uzun: bu alana en fazla 30 karakter "
                                              "yazılabilir, 31 karakter yazıldı. Lütfen değeri kısaltınız."_s;
}

// The row is filled with valid values first, so the test can check that a refused value changes
// none of them.
void TestOrtalamaVade::refusedTypingStaysInTheCell()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    Calculator calc;
    calc.addRow({u"05032024"_s, u"250,50"_s, u"B-7"_s, u"AYŞE"_s});
    const QStringList before = {calc.shown(0, 0), calc.shown(0, 1), calc.shown(0, 2), calc.shown(0, 3)};
    calc.clickCell(0, column);

    // The responder is created after the row is filled, so only the warning from the refused
    // typing is recorded.
    ScopedMessageResponder responder;
    Calculator::type(typed);
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).text, message);
    QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
    QCOMPARE(responder.requests().at(0).icon, QMessageBox::Warning);
    // Still in the same cell with what was typed; the row as it was.
    QCOMPARE(calc.window.grid()->currentIndex(), calc.window.rows()->index(0, column));
    QCOMPARE(calc.openEditorText(), kept);
    // The keyboard focus must still be inside the open editor, not just the grid's current index.
    QVERIFY(calc.window.cellEditors()->openEditor()->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE((QStringList{calc.shown(0, 0), calc.shown(0, 1), calc.shown(0, 2), calc.shown(0, 3)}), before);

    // HESAPLA will not run over the refused value either.
    calc.click(calc.window.hesaplaButton());
    // Clicking HESAPLA repeats the same warning as a second request, and no row gets its Gün
    // computed.
    QCOMPARE(responder.requests().size(), 2);
    QCOMPARE(responder.requests().at(1).text, message);
    QVERIFY(calc.shown(0, Model::Gun).isEmpty());
}

// An emptied date and an impossible date are refused with different messages.
void TestOrtalamaVade::hesaplaWithoutTransactionDateWarns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("emptied") << QString() << u"İşlem Tarihi Seçiniz !"_s;
    QTest::newRow("impossible") << u"30022024"_s
                                << u"\"30.02.2024\" geçerli bir tarih değil. Tarihi gün.ay.yıl biçiminde "
                                   "(örneğin 05.03.2024) giriniz."_s;
}

// A valid row is present, so the only thing stopping HESAPLA is the transaction date.
void TestOrtalamaVade::hesaplaWithoutTransactionDateWarns()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Calculator calc;
    calc.addRow({u"10012024"_s, u"1000"_s});
    calc.typeInto(calc.window.islemTarihi(), typed);
    ScopedMessageResponder responder;
    calc.click(calc.window.hesaplaButton());
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).text, message);
    QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
    // After the warning, focus goes back to the transaction date field, and nothing is computed or
    // shown.
    QVERIFY(calc.window.islemTarihi()->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(calc.shown(0, Model::Gun).isEmpty());
    QVERIFY(calc.window.ortValorTarihi()->text().isEmpty());
}

// With no rows, HESAPLA shows no message and leaves both results empty.
void TestOrtalamaVade::hesaplaOnNoRowsDoesNothing()
{
    Calculator calc;
    ScopedMessageResponder responder;
    calc.click(calc.window.hesaplaButton());
    QVERIFY(responder.requests().isEmpty());
    QVERIFY(calc.window.ortValorTarihi()->text().isEmpty());
    QVERIFY(calc.window.ortValorGun()->text().isEmpty());
}

// The second row has an amount but no due date.
void TestOrtalamaVade::hesaplaRefusesAnAmountWithoutDueDate()
{
    Calculator calc;
    calc.typeInto(calc.window.islemTarihi(), u"01012024"_s);
    calc.addRow({u"10012024"_s, u"1000"_s});
    calc.addRow({QString(), u"500"_s});
    ScopedMessageResponder responder;
    calc.click(calc.window.hesaplaButton());
    QCOMPARE(responder.requests().size(), 1);
    // The message names the row by its 1-based number.
    QCOMPARE(responder.requests().at(0).text,
             u"2. satırın vade tarihi boş. Vade tarihini giriniz ya da satırı siliniz."_s);
    // The grid moves to that row's Vade cell and opens its editor, so Calculator::type can fill it
    // in directly.
    QCOMPARE(calc.window.grid()->currentIndex(), calc.window.rows()->index(1, Model::Vade));
    QVERIFY(calc.window.cellEditors()->openEditor());
    QVERIFY(calc.shown(0, Model::Gun).isEmpty());

    // Dated, the row counts like any other.
    Calculator::type(u"31012024"_s);
    calc.click(calc.window.hesaplaButton());
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(calc.window.ortValorGun()->text(), u"16,00 "_s); // (9×1000 + 30×500) / 1500
}

// The amount is left in the open editor without Enter when HESAPLA is clicked.
void TestOrtalamaVade::hesaplaTakesTheValueBeingTyped()
{
    Calculator calc;
    calc.typeInto(calc.window.islemTarihi(), u"01012024"_s);
    calc.click(calc.window.kayitEkleButton());
    Calculator::type(u"11012024"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"200"_s); // no Enter
    calc.click(calc.window.hesaplaButton());
    // The uncommitted 200 is stored and formatted. It yields 10 days, and as the only row its due
    // date becomes the average date.
    QCOMPARE(calc.shown(0, Model::Tutar), u"200,00 "_s);
    QCOMPARE(calc.shown(0, Model::Gun), u"10"_s);
    QCOMPARE(calc.window.ortValorTarihi()->text(), u"11.01.2024"_s);
}

// Three rows that differ in Belge No, so the check can tell which row was removed.
void TestOrtalamaVade::kayitSilRemovesTheCurrentRow()
{
    Calculator calc;
    calc.addRow({u"01022024"_s, u"100"_s, u"1"_s});
    calc.addRow({u"02022024"_s, u"200"_s, u"2"_s});
    calc.addRow({u"03022024"_s, u"300"_s, u"3"_s});
    calc.clickCell(1, Model::Tutar);
    // The typed but uncommitted 999 is dropped along with the row; the footer sum 400 = 100 + 300
    // shows it was never counted.
    QTest::keyClicks(QApplication::focusWidget(), u"999"_s); // typing into the row goes with it
    calc.click(calc.window.kayitSilButton());
    QCOMPARE(calc.window.rows()->rowCount(), 2);
    QCOMPARE((QStringList{calc.shown(0, Model::BelgeNo), calc.shown(1, Model::BelgeNo)}),
             (QStringList{u"1"_s, u"3"_s}));
    QCOMPARE(calc.footer().mid(0, 2), (QStringList{u" 2"_s, u"400,00"_s}));
    // The current cell stays at row 1 in the same column, which now holds the row that followed
    // the deleted one.
    QCOMPARE(calc.window.grid()->currentIndex(), calc.window.rows()->index(1, Model::Tutar));

    // Two more deletes empty the grid, and the footer returns to a zero count and zero sum.
    calc.click(calc.window.kayitSilButton());
    calc.click(calc.window.kayitSilButton());
    QCOMPARE(calc.window.rows()->rowCount(), 0);
    QCOMPARE(calc.footer().mid(0, 2), (QStringList{u" 0"_s, u"0,00"_s}));
}

// Deleting from an empty grid only raises a warning.
void TestOrtalamaVade::kayitSilWithoutRowsWarns()
{
    Calculator calc;
    ScopedMessageResponder responder;
    calc.click(calc.window.kayitSilButton());
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).text, u"Silinecek kayıt bulunamadı !"_s);
    QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
}

// Each row names one way to close the window; the test body branches on it.
void TestOrtalamaVade::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc in a cell being typed") << u"cell"_s;
    QTest::newRow("Esc in the rate") << u"rate"_s;
    QTest::newRow("KAPAT") << u"KAPAT"_s;
}

// After addRow the Vade editor of the new row has focus, which the "cell" case types into.
void TestOrtalamaVade::closes()
{
    QFETCH(QString, how);
    Calculator calc;
    calc.addRow({u"01022024"_s});
    if (how == u"cell"_s) {
        // Escape in a cell editor holding typed text closes the whole window, rather than only
        // cancelling the edit.
        QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how == u"rate"_s) {
        calc.typeInto(calc.window.faizOrani(), u"2"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        calc.click(calc.window.kapatButton());
    }
    // Every way ends hidden with the Rejected result.
    QVERIFY(!calc.window.isVisible());
    QCOMPARE(calc.window.result(), int(QDialog::Rejected));
}

// The worked example, with a document number still being typed when the
// button is clicked: the file holds the grid as shown, dates as dates and
// numbers as numbers, with the footer's count and sums beneath.
void TestOrtalamaVade::excelWritesTheGridAsShown()
{
    // The check needs a python that has xlrd. Without one the test is skipped rather than failed.
    if (WorkbookReaders::pythonWithXlrd().isEmpty())
        QSKIP("python3-xlrd is not installed: the written workbook cannot be read back");
    Calculator calc;
    calc.typeInto(calc.window.islemTarihi(), u"01012024"_s);
    calc.typeInto(calc.window.faizOrani(), u"3"_s);
    calc.addRow({u"10012024"_s, u"1000"_s, u"A-1"_s, u"ALİ YILMAZ"_s});
    calc.addRow({u"20012024"_s, u"3.000,00"_s});
    calc.click(calc.window.hesaplaButton());
    // Belge No of row 1 is typed after HESAPLA and left uncommitted, and the export must still
    // include it.
    calc.clickCell(1, Model::BelgeNo);
    QTest::keyClicks(QApplication::focusWidget(), u"B-2"_s); // no Enter

    QTemporaryDir folder;
    const QString path = folder.filePath(u"ortalama.xls"_s);
    ScopedFileDialogResponder dialog;
    ScopedMessageResponder messages;
    // The next file dialog answers with this path instead of waiting for the user.
    dialog.answerNext(path);
    calc.click(calc.window.excelButton());

    QCOMPARE(dialog.requests().size(), 1);
    // The dialog is asked for the xls suffix, and its first name filter is the .xls one.
    QCOMPARE(dialog.requests()[0].defaultSuffix, u"xls"_s);
    QCOMPARE(dialog.requests()[0].nameFilters.value(0), u"Microsoft Excel Belgesi (*.xls)"_s);
    // If a message did appear, its text becomes the failure message. With none, value(0) gives an
    // empty request.
    QVERIFY2(messages.requests().isEmpty(), qPrintable(messages.requests().value(0).text));
    // The reader returns nothing if it fails. Otherwise it returns sheets holding rows of cells,
    // each cell an array of kind, value and sometimes a number format.
    const std::optional<QJsonObject> book = WorkbookReaders::readWithXlrd(path);
    QVERIFY(book);
    const QJsonArray sheets = book->value(u"sheets"_s).toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonArray rows = sheets[0].toObject().value(u"rows"_s).toArray();
    QCOMPARE(rows.size(), 4); // captions, two rows, footer
    // Keeps only the kind and value of each cell, so the comparisons do not depend on the format.
    const auto cells = [&rows](int row) {
        QList<QJsonArray> kindAndValue;
        for (const QJsonValue &cell : rows[row].toArray()) {
            QJsonArray shown = cell.toArray();
            while (shown.size() > 2)
                shown.removeLast(); // the number format left out
            kindAndValue.append(shown);
        }
        return kindAndValue;
    };
    // Cell kinds: t is text, n is a number, d is a date given as an ISO string, and e is an empty
    // cell.
    const auto t = [](const QString &text) { return QJsonArray{u"t"_s, text}; };
    const auto n = [](double number) { return QJsonArray{u"n"_s, number}; };
    const auto d = [](const QString &isoDate) { return QJsonArray{u"d"_s, isoDate}; };
    const QJsonArray e{u"e"_s};
    QCOMPARE(cells(0), (QList<QJsonArray>{t(u"Vade"_s), t(u"Tutar"_s), t(u"Belge No"_s), t(u"Borçlu"_s),
                                         t(u"Gün"_s), t(u"Valör"_s), t(u"Valör Tutar"_s)}));
    // The due date is written as a real date and the amounts as plain numbers, without the
    // trailing spaces the grid shows.
    QCOMPARE(cells(1), (QList<QJsonArray>{d(u"2024-01-10"_s), n(1000), t(u"A-1"_s), t(u"ALİ YILMAZ"_s), n(9),
                                         n(2.25), n(997.75)}));
    QCOMPARE(cells(2), (QList<QJsonArray>{d(u"2024-01-20"_s), n(3000), t(u"B-2"_s), e, n(19), n(14.25),
                                         n(2957.25)}));
    // The footer row writes the count and the sums as numbers and leaves Belge No and Borçlu
    // empty.
    QCOMPARE(cells(3), (QList<QJsonArray>{n(2), n(4000), e, e, n(28), n(16.5), n(3955)}));

    // The window's own dialog proposes the name chosen last.
    dialog.answerNext(folder.filePath(u"ikinci.xls"_s));
    calc.click(calc.window.excelButton());
    QCOMPARE(dialog.requests().size(), 2);
    QCOMPARE(dialog.requests()[1].fileName, path);
}

// Creates the QApplication and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOrtalamaVade)
#include "tst_ortalamavade.moc"
