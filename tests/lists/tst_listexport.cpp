// "Excel'e Aktar" of the main window's lists and of the due-notes window, as
// a person uses it: the button, the save dialog, then the file read back by
// an independent reader.
#include "SeededCompany.h"
#include "WorkbookReaders.h"

#include "app/MainWindowDebtorList.h"
#include "app/TFRMANAFORM.h"
#include "lists/AllNotesTab.h"
#include "lists/DueNotesTab.h"
#include "lists/TFrm_Vadesi_Gelen.h"
#include "register/DebtorCardTab.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedFileDialogResponder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QPushButton>
#include <QStringDecoder>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The main window over the seeded company, with a paid note of ÇAĞLA
// ŞİMŞEK due today besides the three notes it brings.
class ExportFixture
{
public:
    // Creates the "Ayarlar" folder inside the temporary program folder and points ProgramFolder at
    // it. It then commits a fourth debtor and a paid note due today, and only after that builds
    // the main window and waits until it is active. The note's SENET_BORCLU_ID of 4 assumes the
    // new debtor takes the ID after the seeded company's three.
    ExportFixture()
    {
        // The folder is made before ProgramFolder::setPath, so settings the window reads or writes
        // land in the temporary folder.
        QDir(programDir.path()).mkdir(u"Ayarlar"_s);
        ProgramFolder::setPath(programDir.path());
        company.execCommitted(u"INSERT INTO SENET_BORCLU (ID, BORCLU, TELEFON_1) VALUES "
                              "(NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'ÇAĞLA ŞİMŞEK', '0532 111 22 33')"_s);
        // ODENDI 1 marks the note as paid, and CURRENT_DATE makes it due today. The due-notes list
        // therefore leaves it out, while the all-notes list shows it as "Ödendi".
        company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) "
                              "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 4, 'Ç001', CURRENT_DATE, 1234.56, 1)"_s);
        window = std::make_unique<TFRMANAFORM>(*company.module);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // The window is reset by hand so that it is destroyed while ProgramFolder still points at the
    // temporary folder; the path is cleared only afterwards. The company and the temporary folders
    // then go in reverse declaration order.
    ~ExportFixture()
    {
        window.reset();
        ProgramFolder::setPath({});
    }

    // Clicks the centre of the tab's rectangle as a user would, then checks that the tab really
    // became current. A tab that ignored the click fails the test here, not later in an unrelated
    // check.
    void clickTab(int index) const
    {
        QTabBar *bar = window->lowerTabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(window->lowerTabs()->currentIndex(), index);
    }

    // Only builds a path inside outDir; the file exists only if an export writes it.
    QString file(const QString &name) const { return QDir(outDir.path()).filePath(name); }

    // Members are destroyed in reverse order: window first, then company, then outDir and
    // programDir. The folders therefore outlive everything that may still use them.
    QTemporaryDir programDir;
    QTemporaryDir outDir;
    SeededCompany company;
    std::unique_ptr<TFRMANAFORM> window;
};

// Returns the first visible push button whose caption matches exactly, searching all descendants,
// or nullptr if none does. Hidden buttons with the same caption are skipped, so one that is not on
// screen is never clicked.
QPushButton *pushButton(QWidget *within, const QString &caption)
{
    for (QPushButton *button : within->findChildren<QPushButton *>()) {
        if (button->text() == caption && button->isVisible())
            return button;
    }
    return nullptr;
}

// Returns the rows of the workbook's sheet as the xlrd reader sees them. The result is an empty
// array both when the file cannot be read and when it has other than one sheet. A size check on
// the rows then fails in either case.
QJsonArray rowsOfOnlySheet(const QString &path)
{
    const std::optional<QJsonObject> book = WorkbookReaders::readWithXlrd(path);
    if (!book)
        return {};
    const QJsonArray sheets = book->value(u"sheets"_s).toArray();
    return sheets.size() == 1 ? sheets[0].toObject().value(u"rows"_s).toArray() : QJsonArray();
}

// Builds the [type, value] pair in which the reader returns a cell, with "t" tagging text. A whole
// cell can then be compared in one QCOMPARE.
QJsonArray text(const QString &value) { return {u"t"_s, value}; }

// Takes the value (the second element) of every cell of a row. Applied to the first row, it gives
// the column captions in order.
QStringList captionsOf(const QJsonArray &row)
{
    QStringList captions;
    for (const QJsonValue &cell : row)
        captions << cell.toArray().at(1).toString();
    return captions;
}

// The 23 captions both note lists write, in column order. The indices used below follow from it: 1
// Vade Tarihi, 10 Kefil Adı, 19 Takip No, 20 Tutar, 22 Ödeme.
QStringList noteListCaptions()
{
    return {u"Borçlu Adı"_s,  u"Vade Tarihi"_s, u"Telefon 1"_s,    u"Telefon 2"_s,    u"Adres"_s,
            u"Adres Devamı"_s, u"Özel Kod"_s,    u"Vergi Dairesi"_s, u"Vergi No"_s,     u"T.C. No"_s,
            u"Kefil Adı"_s,    u"Ek Bilgi 1"_s,  u"Ek Bilgi 2"_s,    u"Ek Bilgi 3"_s,   u"Ek Bilgi 4"_s,
            u"Çıkış Yeri"_s,   u"Çıkış Tarihi"_s, u"Kayıt Tarihi"_s, u"Notlar"_s,       u"Takip No"_s,
            u"Tutar"_s,        u"Para Birimi"_s, u"Ödeme"_s};
}

} // namespace

// Each test builds its own ExportFixture, so no dialog answer, remembered file name or inserted
// row carries over from one test to the next.
class TstListExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void allNotesListIsWrittenAsShown_data();
    void allNotesListIsWrittenAsShown();
    void mainWindowListsShareOneDialogThatRemembersTheName();
    void debtorCardListIsWrittenAsShown();
    void dueNotesWindowHasADialogOfItsOwn();
    void cancelledDialogWritesNothing();
    void unwritableFileIsNamedAndTheListStays();
    void listLongerThanASheetIsToldInSheets();
    void listStillArrivingIsWrittenWhole();
};

void TstListExport::initTestCase()
{
    // Every test reads its workbook back through python3 with xlrd. Without it, the whole test
    // case is skipped instead of failing on every read.
    if (WorkbookReaders::pythonWithXlrd().isEmpty())
        QSKIP("python3-xlrd is not installed: the written workbooks cannot be read back");
}

// The same export is checked once per file name; the suffix chosen in the dialog is the only
// difference between the two runs.
void TstListExport::allNotesListIsWrittenAsShown_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Excel 97-2003") << u"senetler.xls"_s;
    QTest::newRow("Excel workbook") << u"senetler.xlsx"_s;
}

// The filter row narrows the list to the names beginning with A; the file
// holds those notes in name order, typed, with the row count under the names.
void TstListExport::allNotesListIsWrittenAsShown()
{
    QFETCH(QString, fileName);
    ExportFixture fixture;
    // Tab 2 of the lower tabs is the all-notes list.
    fixture.clickTab(2);
    AllNotesTab *tab = fixture.window->allNotes();
    // Kayıt Ara leaves the keyboard in the name filter, so the typed "a%" lands there. "%" matches
    // any ending, leaving ALİ YILMAZ's two notes and AYŞE DEMİR's one, and excluding ÇAĞLA ŞİMŞEK.
    QTest::mouseClick(tab->button(u"Kayıt Ara"_s), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), u"a%"_s);
    // The filter takes effect after the keys, so the count is polled until it reaches 3 or the
    // wait times out.
    QTRY_COMPARE(tab->grid()->sortModel()->rowCount(), 3);

    // Both responders exist before the click so the modal dialog is answered at once. answerNext
    // queues the path the next save dialog returns.
    ScopedFileDialogResponder dialog;
    ScopedMessageResponder messages;
    const QString path = fixture.file(fileName);
    dialog.answerNext(path);
    QTest::mouseClick(tab->button(u"Excel'e Aktar"_s), Qt::LeftButton);

    QCOMPARE(dialog.requests().size(), 1);
    // A message box here would mean a failed export; its text is printed so the failure says why.
    QVERIFY2(messages.requests().isEmpty(), qPrintable(messages.requests().value(0).text));
    const QJsonArray rows = rowsOfOnlySheet(path);
    QCOMPARE(rows.size(), 5); // captions, three notes, footer
    QCOMPARE(captionsOf(rows[0].toArray()), noteListCaptions());
    // Column positions taken from noteListCaptions.
    const int due = 1, amount = 20, paid = 22, takip = 19;
    const QJsonArray first = rows[1].toArray();
    QCOMPARE(first[0].toArray(), text(u"ALİ YILMAZ"_s));
    // The due date comes back as a date cell ("d"), whose value the reader gives as ISO text.
    QCOMPARE(first[due].toArray().at(1).toString(), u"2024-03-01"_s);
    QCOMPARE(first[due].toArray().at(0).toString(), u"d"_s);
    QCOMPARE(first[takip].toArray(), text(u"A001"_s));
    // The amount is a number cell ("n"), not text, so a spreadsheet can sum it.
    QCOMPARE(first[amount].toArray().at(0).toString(), u"n"_s);
    QCOMPARE(first[amount].toArray().at(1).toDouble(), 100.0);
    QCOMPARE(first[paid].toArray(), text(u"Ödenmedi"_s));
    // Column 10, Kefil Adı, is filled from the seeded company's data.
    QCOMPARE(first[10].toArray(), text(u"VELİ KAYA"_s));
    const QJsonArray second = rows[2].toArray();
    QCOMPARE(second[0].toArray(), text(u"ALİ YILMAZ"_s));
    QCOMPARE(second[takip].toArray(), text(u"A002"_s));
    QCOMPARE(second[amount].toArray().at(1).toDouble(), 50.25);
    // AYŞE DEMİR follows both of ALİ YILMAZ's notes: the rows keep the list's name order.
    QCOMPARE(rows[3].toArray()[0].toArray(), text(u"AYŞE DEMİR"_s));
    const QJsonArray footer = rows[4].toArray();
    // The footer's first cell is the numeric row count, 3, under the names.
    QCOMPARE(footer[0].toArray().at(0).toString(), u"n"_s);
    QCOMPARE(footer[0].toArray().at(1).toDouble(), 3.0);
    // Exporting leaves the filtered list as it was.
    QCOMPARE(tab->grid()->sortModel()->rowCount(), 3);
}

void TstListExport::mainWindowListsShareOneDialogThatRemembersTheName()
{
    ExportFixture fixture;
    ScopedFileDialogResponder dialog;
    ScopedMessageResponder messages;
    const QString debtors = fixture.file(u"borclular.xls"_s);
    const QString due = fixture.file(u"vadesi-gelen.xlsx"_s);
    // The three answers are used in click order: debtor list, due list, all-notes list.
    dialog.answerNext(debtors);
    dialog.answerNext(due);
    dialog.answerNext(fixture.file(u"tum.csv"_s));

    fixture.clickTab(0);
    QTest::mouseClick(pushButton(fixture.window->debtorList(), u"Excel'e Aktar"_s), Qt::LeftButton);
    fixture.clickTab(1);
    QTest::mouseClick(fixture.window->dueNotes()->button(u"Excel'e Aktar"_s), Qt::LeftButton);
    fixture.clickTab(2);
    QTest::mouseClick(fixture.window->allNotes()->button(u"Excel'e Aktar"_s), Qt::LeftButton);

    QCOMPARE(dialog.requests().size(), 3);
    // The first dialog opens with no name, and each later one opens with the name chosen the time
    // before, although each comes from a different tab. This is what shows that the three tabs
    // share one dialog.
    QCOMPARE(dialog.requests()[0].fileName, QString());
    QCOMPARE(dialog.requests()[1].fileName, debtors);
    QCOMPARE(dialog.requests()[2].fileName, due);
    // The default suffix and the two filters are the same for every request. The third answer's
    // .csv suffix is still honoured, as the CSV read below shows.
    for (const SaveFileRequest &request : dialog.requests()) {
        QCOMPARE(request.defaultSuffix, u"xls"_s);
        QCOMPARE(request.nameFilters.value(0), u"Microsoft Excel Belgesi (*.xls)"_s);
        QCOMPARE(request.nameFilters.value(1), u"Excel Çalışma Kitabı (*.xlsx)"_s);
    }
    QVERIFY(messages.requests().isEmpty());

    // The debtor list in name order (as read at login, before ÇAĞLA ŞİMŞEK
    // was added); the due list only today's unpaid notes (none: the one due
    // today is paid); the all-notes list, read again on its visit, as CSV.
    const QJsonArray debtorRows = rowsOfOnlySheet(debtors);
    // Five rows: captions, three debtors and the count footer.
    QCOMPARE(debtorRows.size(), 5);
    QCOMPARE(debtorRows[0].toArray()[0].toArray(), text(u"Borçlu Adı"_s));
    QStringList names;
    for (int row = 1; row <= 3; ++row)
        names << debtorRows[row].toArray()[0].toArray().at(1).toString();
    QCOMPARE(names, (QStringList{u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s, u"CAN ÖZ"_s}));
    QCOMPARE(debtorRows[4].toArray()[0].toArray().at(1).toDouble(), 3.0);
    const QJsonArray dueRows = rowsOfOnlySheet(due);
    // Only the caption row and a footer holding a count of 0.
    QCOMPARE(dueRows.size(), 2);
    QCOMPARE(dueRows[1].toArray()[0].toArray().at(1).toDouble(), 0.0);
    QFile csv(fixture.file(u"tum.csv"_s));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The CSV is decoded as Windows-1254, so the Turkish letters compare as text. "Ödendi" shows
    // that the paid note is in the all-notes export.
    const QString written = QStringDecoder("windows-1254").decode(csv.readAll());
    QVERIFY2(written.contains(u"ÇAĞLA ŞİMŞEK"_s) && written.contains(u"Ödendi"_s), qPrintable(written));
}

// The debtor cards in the order of their IDs, under the captions of the
// columns shown (the hidden ID and the picture column left out), the count
// under the names; the dialog is the one the main window's other lists use.
void TstListExport::debtorCardListIsWrittenAsShown()
{
    ExportFixture fixture;
    fixture.company.execCommitted(u"INSERT INTO BORCLU (ID, BORCLU, ADRES_1, VERGI_NO, TC_NO) VALUES "
                                  "(NEXT VALUE FOR GEN_BORCLU_ID, 'ZEYNEP AK', 'Atatürk Cad. 5', '1234567890', "
                                  "'10000000146')"_s);
    // The second card leaves VERGI_NO unset, which later shows as an empty cell.
    fixture.company.execCommitted(u"INSERT INTO BORCLU (ID, BORCLU, VERGI_DAIRESI) VALUES "
                                  "(NEXT VALUE FOR GEN_BORCLU_ID, 'İLKER ŞEN', 'Kavaklıdere')"_s);
    ScopedFileDialogResponder dialog;
    ScopedMessageResponder messages;
    const QString first = fixture.file(u"tum.xls"_s);
    // A first export from the all-notes list sets the name that the card list's dialog must then
    // open with.
    dialog.answerNext(first);
    fixture.clickTab(2);
    QTest::mouseClick(fixture.window->allNotes()->button(u"Excel'e Aktar"_s), Qt::LeftButton);

    QTabBar *upper = fixture.window->upperTabs()->tabBar();
    // Upper tab 1 holds the debtor cards. The cast checks that the current widget really is a
    // DebtorCardTab.
    QTest::mouseClick(upper, Qt::LeftButton, {}, upper->tabRect(1).center());
    auto *cards = qobject_cast<DebtorCardTab *>(fixture.window->upperTabs()->currentWidget());
    QVERIFY(cards);
    // The two cards inserted here are the only rows the tab shows once it has read its data.
    QTRY_COMPARE(cards->grid()->sortModel()->rowCount(), 2);
    const QString path = fixture.file(u"kartlar.xls"_s);
    dialog.answerNext(path);
    QTest::mouseClick(cards->button(u"Excel'e Aktar"_s), Qt::LeftButton);

    QCOMPARE(dialog.requests().size(), 2);
    // The card list's dialog opens with the name of the all-notes export, so it is the same
    // dialog.
    QCOMPARE(dialog.requests()[1].fileName, first);
    QVERIFY2(messages.requests().isEmpty(), qPrintable(messages.requests().value(0).text));
    const QJsonArray rows = rowsOfOnlySheet(path);
    // Captions, the two cards and the footer.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(captionsOf(rows[0].toArray()), (QStringList{u"Borçlu Adı"_s, u"Adres"_s, u"Adres Devamı"_s,
                                                         u"Vergi Dairesi"_s, u"Vergi No"_s, u"T.C. No"_s}));
    const QJsonArray zeynep = rows[1].toArray();
    QCOMPARE(zeynep[0].toArray(), text(u"ZEYNEP AK"_s));
    QCOMPARE(zeynep[1].toArray(), text(u"Atatürk Cad. 5"_s));
    // Tax and ID numbers are written as text cells, keeping their digits as typed rather than
    // becoming numbers.
    QCOMPARE(zeynep[4].toArray(), text(u"1234567890"_s));
    QCOMPARE(zeynep[5].toArray(), text(u"10000000146"_s));
    const QJsonArray ilker = rows[2].toArray();
    QCOMPARE(ilker[0].toArray(), text(u"İLKER ŞEN"_s));
    QCOMPARE(ilker[3].toArray(), text(u"Kavaklıdere"_s));
    // ZEYNEP AK sorts first by ID, so İLKER ŞEN's row is second. His missing VERGI_NO comes back
    // as an empty cell ("e").
    QCOMPARE(ilker[4].toArray().at(0).toString(), u"e"_s);
    const QJsonArray footer = rows[3].toArray();
    QCOMPARE(footer[0].toArray().at(0).toString(), u"n"_s);
    // The footer counts the two cards.
    QCOMPARE(footer[0].toArray().at(1).toDouble(), 2.0);
}

void TstListExport::dueNotesWindowHasADialogOfItsOwn()
{
    ExportFixture fixture;
    ScopedFileDialogResponder dialog;
    ScopedMessageResponder messages;
    // An export from the main window first, so that a remembered name exists for the new window's
    // dialog to ignore.
    dialog.answerNext(fixture.file(u"once.xls"_s));
    fixture.clickTab(2);
    QTest::mouseClick(fixture.window->allNotes()->button(u"Excel'e Aktar"_s), Qt::LeftButton);

    // The due-notes window is opened over the same data module with the main window as its parent.
    TFrm_Vadesi_Gelen window(*fixture.company.module, fixture.window.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString path = fixture.file(u"vadesi-gelen.xls"_s);
    dialog.answerNext(path);
    QTest::mouseClick(window.button(u"Excel'e Aktar"_s), Qt::LeftButton);

    QCOMPARE(dialog.requests().size(), 2);
    // The window's dialog opens without the main window's remembered name, so it is a dialog of
    // its own.
    QCOMPARE(dialog.requests()[1].fileName, QString());
    // Three overdue unpaid notes; the paid one due today is not in the window.
    const QJsonArray rows = rowsOfOnlySheet(path);
    QCOMPARE(rows.size(), 5);
    const QStringList captions = captionsOf(rows[0].toArray());
    // Columns are found by caption, since this window's captions differ from the main window's
    // lists. indexOf gives -1 for a missing caption, and the check then prints every caption.
    const int takip = int(captions.indexOf(u"Senet Takip No"_s));
    const int amount = int(captions.indexOf(u"Senet Tutarı"_s));
    QVERIFY2(takip >= 0 && amount >= 0, qPrintable(captions.join(u", "_s)));
    const QJsonArray footer = rows[4].toArray();
    // The footer holds the note count under Takip No and the sum of the amounts under Tutar. With
    // 100 and 50.25 checked in the first test, 350.25 makes the third note 200.
    QCOMPARE(footer[takip].toArray().at(1).toDouble(), 3.0);
    QCOMPARE(footer[amount].toArray().at(1).toDouble(), 350.25);
    QVERIFY(messages.requests().isEmpty());
    // Closes the window with its own button before the stack object goes out of scope.
    QTest::mouseClick(window.button(u"&Kapat"_s), Qt::LeftButton);
}

void TstListExport::cancelledDialogWritesNothing()
{
    ExportFixture fixture;
    ScopedFileDialogResponder dialog; // no answer: the dialog is cancelled
    ScopedMessageResponder messages;
    fixture.clickTab(2);
    QTest::mouseClick(fixture.window->allNotes()->button(u"Excel'e Aktar"_s), Qt::LeftButton);
    // The dialog was shown once; with no answer queued it came back cancelled.
    QCOMPARE(dialog.requests().size(), 1);
    QVERIFY(messages.requests().isEmpty());
    // outDir stays empty: nothing, not even an empty file, was created.
    QCOMPARE(QDir(fixture.outDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// A name taken by a folder and a folder that does not exist: the user reads
// which file and why, nothing is left behind, the list shows what it showed.
void TstListExport::unwritableFileIsNamedAndTheListStays()
{
    ExportFixture fixture;
    fixture.clickTab(2);
    AllNotesTab *tab = fixture.window->allNotes();
    // Row count before the failed exports, compared again at the end.
    const int shown = tab->grid()->sortModel()->rowCount();
    const QString folderName = fixture.file(u"klasor.xls"_s);
    // A folder under the chosen name, so the export's path names a folder and not a file.
    QVERIFY(QDir().mkpath(folderName));
    // The "yok" folder is never created, so this path has no parent folder.
    const QString missingFolder = fixture.file(u"yok/liste.xls"_s);

    for (const QString &path : {folderName, missingFolder}) {
        // Fresh responders for each pass, so each pass counts exactly its own dialog and message.
        ScopedFileDialogResponder dialog;
        ScopedMessageResponder messages;
        dialog.answerNext(path);
        QTest::mouseClick(tab->button(u"Excel'e Aktar"_s), Qt::LeftButton);
        QCOMPARE(messages.requests().size(), 1);
        const MessageRequest &message = messages.requests().constFirst();
        QCOMPARE(message.icon, QMessageBox::Critical);
        // The message names the file by its file name, without the folder, and says it could not
        // be written.
        QVERIFY2(message.text.contains(QFileInfo(path).fileName()) && message.text.contains(u"yazılamadı"_s),
                 qPrintable(message.text));
    }
    // Only the prepared folder is left: neither pass created a file or the missing folder.
    QCOMPARE(QDir(fixture.outDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{u"klasor.xls"_s});
    QVERIFY(QFileInfo(folderName).isDir());
    QCOMPARE(tab->grid()->sortModel()->rowCount(), shown);
}

// 65 536 rows fill an Excel 97-2003 sheet; with the caption row on each,
// 65 540 notes need two, and the user is told so.
void TstListExport::listLongerThanASheetIsToldInSheets()
{
    ExportFixture fixture;
    // One EXECUTE BLOCK inserts 65 536 unpaid notes for debtor 3 in a single statement. Their
    // tracking numbers are 'T' followed by the counter, and their due dates are spread over 300
    // days from 2025-01-01.
    fixture.company.execCommitted(
        u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 65536) DO BEGIN "
        "INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) VALUES "
        "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 3, 'T' || :I, DATE '2025-01-01' + MOD(:I, 300), 1.00, 0); "
        "I = I + 1; END END"_s);
    fixture.clickTab(2);
    AllNotesTab *tab = fixture.window->allNotes();
    // 65 536 inserted notes plus the three seeded ones and the fixture's paid note make 65 540.
    QTRY_COMPARE(tab->grid()->sortModel()->rowCount(), 65536 + 4);

    ScopedFileDialogResponder dialog;
    ScopedMessageResponder messages;
    const QString path = fixture.file(u"uzun.xls"_s);
    dialog.answerNext(path);
    QTest::mouseClick(tab->button(u"Excel'e Aktar"_s), Qt::LeftButton);

    // One informational message, not an error, tells the user the list was split over two sheets.
    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests()[0].icon, QMessageBox::Information);
    QVERIFY2(messages.requests()[0].text.contains(u"2 sayfaya"_s), qPrintable(messages.requests()[0].text));
    const std::optional<QJsonObject> book = WorkbookReaders::readWithXlrd(path);
    QVERIFY(book);
    const QJsonArray sheets = book->value(u"sheets"_s).toArray();
    // The first sheet takes the caption and 65 535 notes. The last five notes and the footer go to
    // the second sheet.
    QCOMPARE(sheets.size(), 2);
    const QJsonArray last = sheets[1].toObject().value(u"rows"_s).toArray();
    // The second sheet repeats the caption row.
    QCOMPARE(last.first().toArray()[0].toArray(), text(u"Borçlu Adı"_s));
    // The footer on the last sheet counts every note across both sheets, not just that sheet's
    // rows.
    QCOMPARE(last.last().toArray()[0].toArray().at(1).toDouble(), 65540.0);
}

// A long list shows its first rows while the rest arrive; the file holds
// every row all the same, in the list's order.
void TstListExport::listStillArrivingIsWrittenWhole()
{
    ExportFixture fixture;
    // With slices of 1, the tab shows one row just after it opens while the dataset is still
    // fetching, as checked next.
    fixture.company.module->Tbl_Tum_Senetler.setFetchInSlices(1);
    fixture.clickTab(2);
    AllNotesTab *tab = fixture.window->allNotes();
    QVERIFY(fixture.company.module->Tbl_Tum_Senetler.isFetching());
    QCOMPARE(tab->grid()->sortModel()->rowCount(), 1);

    ScopedFileDialogResponder dialog;
    ScopedMessageResponder messages;
    const QString path = fixture.file(u"senetler.xls"_s);
    dialog.answerNext(path);
    // The click comes while most rows have not yet arrived.
    QTest::mouseClick(tab->button(u"Excel'e Aktar"_s), Qt::LeftButton);

    QVERIFY2(messages.requests().isEmpty(), qPrintable(messages.requests().value(0).text));
    const QJsonArray rows = rowsOfOnlySheet(path);
    // All four notes are written, not just the one row shown at the time of the click.
    QCOMPARE(rows.size(), 6); // captions, four notes, footer
    QStringList names;
    for (qsizetype row = 1; row < 5; ++row)
        names << rows[row].toArray()[0].toArray().at(1).toString();
    // Name order, with ÇAĞLA ŞİMŞEK after AYŞE DEMİR because Ç sorts after A.
    QCOMPARE(names, (QStringList{u"ALİ YILMAZ"_s, u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s, u"ÇAĞLA ŞİMŞEK"_s}));
    QCOMPARE(rows[5].toArray()[0].toArray().at(1).toDouble(), 4.0);
    // After the export the grid shows all four rows as well.
    QCOMPARE(tab->grid()->sortModel()->rowCount(), 4);
}

// QTEST_MAIN builds a QApplication, which the shown windows need. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstListExport)
#include "tst_listexport.moc"
