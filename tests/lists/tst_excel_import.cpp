/*
 * Tests the debtor-card import from spreadsheets, both through the TFrm_Excel window worked with
 * real clicks and keys and through DebtorCardImport::run directly. Each window test writes a sheet
 * into the test's temporary directory and queues that path for the file dialog. It catches message
 * boxes, types column numbers and a row range, and clicks the import button. Results are checked
 * against what BORCLU holds after commit, read through kCommittedCards, and against what
 * Transaction1 still sees. Together these distinguish a committed import from one that was rolled
 * back.
 */
#include "SeededCompany.h"
#include "SheetFixtures.h"

#include "lists/DebtorCardImport.h"
#include "lists/TFrm_Excel.h"
#include "spreadsheet/CsvSheetReader.h"
#include "ui/ScopedFileDialogResponder.h"
#include "ui/ScopedMessageResponder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using SheetFixtures::Rows;
using Target = DebtorCardImport::Target;

namespace {

// The sheet of the import's own example: names in column A, telephones in
// column C, row 3 without a name; an identity number, a decimal and a date
// beside them.
Rows debtorSheet()
{
    // Row 1 is a header. Rows 2 to 4 hold data, and the empty cell in row 3's name column is why
    // importing rows 2 to 4 yields two cards. Numbers are doubles and std::monostate is an empty
    // cell.
    return {
        {u"Borçlu"_s, u"TC"_s, u"Telefon"_s, u"Tutar"_s, u"Tarih"_s},
        {u"ALİ YILMAZ"_s, 12345678901.0, 5321234567.0, 1234.5, QDate(2024, 3, 15)},
        {std::monostate(), 22222222222.0, u"(212)555-0000"_s, 7.0, QDate(2024, 1, 1)},
        {u"AYŞE DEMİR"_s, std::monostate(), u"(216)444-1122"_s, 0.25, QDate(1999, 12, 31)},
    };
}

// Every card committed, in the order made: name|identity|phone 1|address|tax office.
const QString kCommittedCards = u"SELECT LIST(T, ';') FROM (SELECT BORCLU || '|' || COALESCE(TC_NO, '-') || '|' "
                                u"|| COALESCE(TELEFON_1, '-') || '|' || COALESCE(ADRES_1, '-') || '|' "
                                u"|| COALESCE(VERGI_DAIRESI, '-') || '|' || COALESCE(VERGI_NO, '-') AS T "
                                u"FROM BORCLU ORDER BY ID)"_s;

// The import window on screen, worked with keys and clicks.
class ImportWindow
{
public:
    // The window is shown, activated and waited for, because key clicks reach the focus widget
    // only in an active window.
    explicit ImportWindow(TFrm_DataModule &data)
        : window(data, nullptr)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Clicks into the input, selects what it holds and types the number over it.
    static void type(QSpinBox *input, int value)
    {
        // Types into the spin box's line edit. Ctrl+A makes the typed number replace the old text,
        // and Tab leaves the field so the spin box takes the value.
        auto *line = input->findChild<QLineEdit *>();
        QTest::mouseClick(line, Qt::LeftButton);
        QVERIFY(line->hasFocus());
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, QString::number(value));
        QTest::keyClick(line, Qt::Key_Tab);
    }

    void typeColumns(const QList<std::pair<Target, int>> &columns) const
    {
        for (const auto &[target, column] : columns)
            type(window.columnInput(target), column);
    }

    void typeRows(int start, int end) const
    {
        type(window.endRowInput(), end);
        type(window.startRowInput(), start);
    }

    void clickAktar() const { QTest::mouseClick(window.aktarButton(), Qt::LeftButton); }

    TFrm_Excel window;
};

// Counts cards as Transaction1 sees them, including any it inserted but has not committed. Zero
// means nothing from the import is left pending there.
qint64 cardsInTransaction1(TFrm_DataModule &data)
{
    return fb::Query::scalar(data.Transaction1, u"SELECT COUNT(*) FROM BORCLU"_s).toLongLong();
}

} // namespace

class TestExcelImport : public QObject
{
    Q_OBJECT

private slots:
    void importsNamedRowsInEachFormat_data();
    void importsNamedRowsInEachFormat();
    void endRowBelowStartImportsNothingYetCommits();
    void refusesWrongNumbersNamingTheInput_data();
    void refusesWrongNumbersNamingTheInput();
    void refusesDamagedFileBeforeAnyCard();
    void failureHalfwayTakesBackEveryCardOfTheImport();
    void cutsValuesLongerThanTheirColumn();
    void cancelTakesBackTheCards();
    void windowOffersTheInputsOfTheImport();

private:
    QTemporaryDir m_dir;
};

// In the expected strings the address column receives Tutar and the tax office receives Tarih.
// Binary formats show the decimal comma and dd.MM.yyyy dates, while CSV keeps the text as written.
void TestExcelImport::importsNamedRowsInEachFormat_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("cards");
    const QString typed = u"ALİ YILMAZ|12345678901|5321234567|1234,5|15.03.2024|-;"
                          u"AYŞE DEMİR|-|(216)444-1122|0,25|31.12.1999|-"_s;
    QTest::newRow("xls") << u"xls"_s << typed;
    QTest::newRow("xlsx") << u"xlsx"_s << typed;
    QTest::newRow("ods") << u"ods"_s << typed;
    // A CSV holds the text its spreadsheet wrote.
    QTest::newRow("csv") << u"csv"_s
                         << u"ALİ YILMAZ|12345678901|5321234567|1234.5|2024-03-15|-;"
                            u"AYŞE DEMİR|-|(216)444-1122|0.25|1999-12-31|-"_s;
}

void TestExcelImport::importsNamedRowsInEachFormat()
{
    QFETCH(QString, suffix);
    QFETCH(QString, cards);
    const QString path = SheetFixtures::write(m_dir.path(), u"kartlar"_s, suffix, debtorSheet());
    // An empty path means the fixture could not be written in this format, so the row is skipped.
    if (path.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; the .ods fixture cannot be written.");
    SeededCompany company(false);
    ScopedMessageResponder messages;
    ScopedFileDialogResponder files;
    // Queues the path as the answer to the next open-file dialog.
    files.answerNext(path);

    ImportWindow screen(*company.module);
    screen.typeColumns({{Target::Name, 1}, {Target::IdentityNumber, 2}, {Target::Phone1, 3},
                        {Target::Address, 4}, {Target::TaxOffice, 5}});
    screen.typeRows(2, 4);
    screen.clickAktar();

    QCOMPARE(files.openRequests().size(), 1);
    // Exactly one open dialog is expected, and its first name filter is "*.xls".
    QCOMPARE(files.openRequests().constFirst().nameFilters.constFirst(), u"*.xls"_s);
    QCOMPARE(messages.requests().size(), 1);
    QVERIFY2(messages.requests().constFirst().text.startsWith(TFrm_Excel::finishedText),
             qPrintable(messages.requests().constFirst().text));
    // Exactly one "Bilgi" message is expected, and it must report two cards. The window must then
    // have hidden itself.
    QVERIFY(messages.requests().constFirst().text.contains(u"2 borçlu kartı aktarıldı."_s));
    QCOMPARE(messages.requests().constFirst().caption, u"Bilgi"_s);
    QCOMPARE(company.committed(kCommittedCards).toString(), cards);
    QCOMPARE(company.module->Tbl_Cari_Kart.recordCount(), 2);
    QVERIFY(!screen.window.isVisible());
}

// With end row 2 below start row 4, no sheet row is imported, yet the import still finishes and
// commits. That commit is what saves the card posted earlier but never committed.
void TestExcelImport::endRowBelowStartImportsNothingYetCommits()
{
    const QString path = SheetFixtures::write(m_dir.path(), u"ters"_s, u"xlsx"_s, debtorSheet());
    SeededCompany company(false);
    // A card typed in the cards window and not yet saved.
    fb::Dataset &cards = company.module->Tbl_Cari_Kart;
    cards.open();
    cards.append();
    cards.setValue(u"BORCLU"_s, u"BEKLEYEN KART"_s);
    cards.post();
    // Before the import, the posted card exists only in the uncommitted transaction.
    QCOMPARE(company.committedCount(u"BORCLU"_s), 0);

    ScopedMessageResponder messages;
    ScopedFileDialogResponder files;
    files.answerNext(path);
    ImportWindow screen(*company.module);
    screen.typeColumns({{Target::Name, 1}});
    screen.typeRows(4, 2);
    screen.clickAktar();

    QCOMPARE(messages.requests().size(), 1);
    QVERIFY(messages.requests().constFirst().text.startsWith(TFrm_Excel::finishedText));
    QCOMPARE(company.committed(kCommittedCards).toString(), u"BEKLEYEN KART|-|-|-|-|-"_s);
}

void TestExcelImport::refusesWrongNumbersNamingTheInput_data()
{
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<int>("phoneColumn");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("fileDialogs");
    // Column checks run before any file dialog, so those rows expect no dialogs. An end row of 9
    // is beyond the four-row sheet and can only be refused after the file is opened, so that row
    // expects one dialog.
    QTest::newRow("name column -1") << -1 << 3 << 4 << u"Borçlu Adı Kolon No"_s << 0;
    QTest::newRow("column 0") << 1 << 0 << 4 << u"Telefon No 1 Kolon No"_s << 0;
    QTest::newRow("end beyond the sheet") << 1 << 3 << 9 << u"Bitiş Satır No"_s << 1;
}

void TestExcelImport::refusesWrongNumbersNamingTheInput()
{
    QFETCH(int, nameColumn);
    QFETCH(int, phoneColumn);
    QFETCH(int, endRow);
    QFETCH(QString, named);
    QFETCH(int, fileDialogs);
    const QString path = SheetFixtures::write(m_dir.path(), u"sayilar"_s, u"xls"_s, debtorSheet());
    SeededCompany company(false);
    ScopedMessageResponder messages;
    ScopedFileDialogResponder files;
    files.answerNext(path);

    ImportWindow screen(*company.module);
    screen.typeColumns({{Target::Name, nameColumn}, {Target::Phone1, phoneColumn}});
    screen.typeRows(2, endRow);
    screen.clickAktar();

    QCOMPARE(files.openRequests().size(), fileDialogs);
    QCOMPARE(messages.requests().size(), 1);
    // The warning must name the offending input by its label. No card may reach Transaction1, and
    // the window stays open for correction.
    QVERIFY2(messages.requests().constFirst().text.contains(named), qPrintable(messages.requests().constFirst().text));
    QCOMPARE(messages.requests().constFirst().caption, u"Uyarı"_s);
    QCOMPARE(cardsInTransaction1(*company.module), 0);
    QVERIFY(screen.window.isVisible());
}

void TestExcelImport::refusesDamagedFileBeforeAnyCard()
{
    const QString whole = SheetFixtures::write(m_dir.path(), u"saglam"_s, u"xlsx"_s, debtorSheet());
    QFile source(whole);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString damaged = m_dir.filePath(u"bozuk.xlsx"_s);
    // Keeps only the first 700 bytes of a valid xlsx, which leaves a truncated file under the name
    // "bozuk.xlsx".
    QVERIFY(SheetFixtures::writeFile(damaged, source.readAll().left(700)));
    SeededCompany company(false);
    ScopedMessageResponder messages;
    ScopedFileDialogResponder files;
    files.answerNext(damaged);

    ImportWindow screen(*company.module);
    screen.typeColumns({{Target::Name, 1}});
    screen.typeRows(2, 4);
    screen.clickAktar();

    QCOMPARE(messages.requests().size(), 1);
    // The message must mention the file by name, and no card may be created.
    QVERIFY2(messages.requests().constFirst().text.contains(u"bozuk"_s), qPrintable(messages.requests().constFirst().text));
    QCOMPARE(cardsInTransaction1(*company.module), 0);
    QVERIFY(screen.window.isVisible());
}

void TestExcelImport::failureHalfwayTakesBackEveryCardOfTheImport()
{
    // Card names are stored in the Turkish code page; a name it has no
    // letters for is refused by the database on the third card.
    Rows rows = debtorSheet();
    rows.append({u"张伟"_s});
    const QString path = SheetFixtures::write(m_dir.path(), u"yarida"_s, u"xlsx"_s, rows);
    SeededCompany company(false);
    ScopedMessageResponder messages;
    ScopedFileDialogResponder files;
    files.answerNext(path);

    ImportWindow screen(*company.module);
    screen.typeColumns({{Target::Name, 1}});
    // Rows 2 to 5 include the appended name. The two cards made before it must be gone both from
    // Transaction1 and from the committed data.
    screen.typeRows(2, 5);
    screen.clickAktar();

    QCOMPARE(messages.requests().size(), 1);
    QVERIFY2(messages.requests().constFirst().text.contains(u"hiçbiri kaydedilmedi"_s),
             qPrintable(messages.requests().constFirst().text));
    QCOMPARE(cardsInTransaction1(*company.module), 0);
    QCOMPARE(company.committedCount(u"BORCLU"_s), 0);
    QVERIFY(screen.window.isVisible());
}

void TestExcelImport::cutsValuesLongerThanTheirColumn()
{
    // TC_NO and TELEFON_1 hold 20 characters.
    const CsvSheetReader sheet(QByteArray("UZUN AD;123456789012345678901234;(212)555-0000 dahili 12\n"), u"uzun.csv"_s);
    SeededCompany company(false);
    DebtorCardImport::Settings settings;
    // Every target starts as kNotImported; the three used columns are then set, counted from 1.
    settings.columns.fill(DebtorCardImport::kNotImported);
    settings.columns[Target::Name] = 1;
    settings.columns[Target::IdentityNumber] = 2;
    settings.columns[Target::Phone1] = 3;

    // Runs with an empty progress callback.
    const DebtorCardImport::Result result = DebtorCardImport::run(*company.module, sheet, settings, {});

    QCOMPARE(result.imported, 1);
    QCOMPARE(result.cut, 2);
    QCOMPARE(company.committed(kCommittedCards).toString(),
             u"UZUN AD|12345678901234567890|(212)555-0000 dahili|-|-|-"_s);
}

void TestExcelImport::cancelTakesBackTheCards()
{
    QByteArray csv;
    // 600 rows are enough for the progress callback to report more than once.
    for (int row = 1; row <= 600; ++row)
        csv += "BORCLU " + QByteArray::number(row) + "\n";
    const CsvSheetReader sheet(csv, u"uzun.csv"_s);
    SeededCompany company(false);
    DebtorCardImport::Settings settings;
    settings.columns.fill(DebtorCardImport::kNotImported);
    settings.columns[Target::Name] = 1;
    settings.endRow = 600;
    int reports = 0;

    const DebtorCardImport::Result result = DebtorCardImport::run(
        *company.module, sheet, settings, [&reports](int, int) { return ++reports < 2; });

    QVERIFY(result.cancelled);
    QCOMPARE(reports, 2);
    QCOMPARE(cardsInTransaction1(*company.module), 0);
}

// Checks the window's defaults without showing it: the title, no close button, every column input
// at minimum and value -1, both row inputs at 1, and the two button labels.
void TestExcelImport::windowOffersTheInputsOfTheImport()
{
    SeededCompany company(false);
    TFrm_Excel window(*company.module, nullptr);
    QCOMPARE(window.windowTitle(), u"Excel'den Veri Al"_s);
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    for (int target = 0; target < DebtorCardImport::TargetCount; ++target) {
        QCOMPARE(window.columnInput(Target(target))->minimum(), -1);
        QCOMPARE(window.columnInput(Target(target))->value(), -1);
    }
    QCOMPARE(window.startRowInput()->minimum(), 1);
    QCOMPARE(window.startRowInput()->value(), 1);
    QCOMPARE(window.endRowInput()->minimum(), 1);
    QCOMPARE(window.endRowInput()->value(), 1);
    QCOMPARE(window.aktarButton()->text(), u"Excel'den Aktar"_s);
    QCOMPARE(window.kapatButton()->text(), u"Kapat"_s);
}

// QTEST_MAIN creates the QApplication that the widget tests need.
QTEST_MAIN(TestExcelImport)
#include "tst_excel_import.moc"
