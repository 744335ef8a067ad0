/*
 * Drives the due-notes window and its modal Notlar remarks window over a DueNotesCompany built
 * fresh for each test, using real mouse clicks and key presses. Each test gets an empty temporary
 * program folder, where the startup switch lives in acilis.ini under VADE_LISTE/DURUM. The list
 * dataset is read both through the grid's sort model, for what the user sees, and directly, for
 * what was fetched. The Notlar window is worked through a ModalDriver set up before the click that
 * opens it. Saved values are read with committed queries, so pending changes don't count.
 */
#include "DueNotesCompany.h"
#include "ModalDriver.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "lists/DueNoteList.h"
#include "lists/TFrm_Notlar.h"
#include "lists/TFrm_Vadesi_Gelen.h"
#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// The due-notes window and its remarks window over a company of its own,
// worked with the mouse and the keyboard.
class TstDueNotes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsUnpaidNotesDueTodayOrEarlier();
    void dayReachesTheStatementAsAParameter_data();
    void dayReachesTheStatementAsAParameter();
    void remarksFollowTheClickedRow();
    void startupBoxShowsTheSwitch_data();
    void startupBoxShowsTheSwitch();
    void kapatStoresTheSwitchAndClosesTheList_data();
    void kapatStoresTheSwitchAndClosesTheList();
    void escapeDoesNotLeave();
    void everyColumnAndItsSumAreWhollyShown();
    void printNeedsAPrintOperation();
    void filterRowNarrowsTheListAndANewWindowStartsUnfiltered();
    void remarksAreSavedForThatNoteOnly_data();
    void remarksAreSavedForThatNoteOnly();
    void cancellingLeavesRemarksAndPendingRegisterChanges_data();
    void cancellingLeavesRemarksAndPendingRegisterChanges();
    void failedSaveKeepsTheRemarksWindowOpen();
    void emptyListSavesNoRemarks();

private:
    // The due-notes dataset on the company module. It outlives each window, so tests can read it
    // directly and see whether Kapat closed it.
    fb::Dataset &list() const { return company->module->Tbl_Senet_Vade_Liste; }
    // acilis.ini in this test's temporary folder; it exists only once something writes it.
    QString acilis() const { return programDir->filePath(u"Ayarlar/acilis.ini"_s); }
    std::unique_ptr<TFrm_Vadesi_Gelen> openWindow();
    QString committedRemarks(const QString &takipNo) const;

    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<DueNotesCompany> company;
};

namespace {

QTableView *rowsOf(const DataGrid &grid)
{
    return grid.bandView(DataGridColumn::Band::Middle);
}

// Reads through the sort model, so the order and any filtering are the ones the user sees.
QStringList shownTakipNos(const DataGrid &grid)
{
    const QAbstractItemModel *model = grid.sortModel();
    const int column = grid.columnOf(u"TAKIP_NO"_s);
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, column).data().toString();
    return shown;
}

// Clicks the middle of the BORCLU cell, which makes that row current in the list, as the tests
// then check.
void clickRow(const DataGrid &grid, int row)
{
    QTableView *view = rowsOf(grid);
    const QRect cell = view->visualRect(view->model()->index(row, grid.columnOf(u"BORCLU"_s)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// On a null button, QVERIFY records the failure and returns from this helper only; the calling
// test goes on.
void click(QAbstractButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Ayarlar must exist for acilis.ini to be written in it. ProgramFolder points at the fresh folder
// so every test starts with no settings file.
void TstDueNotes::init()
{
    programDir = std::make_unique<QTemporaryDir>();
    QDir(programDir->path()).mkdir(u"Ayarlar"_s);
    ProgramFolder::setPath(programDir->path());
    company = std::make_unique<DueNotesCompany>();
}

// The reverse of init: the company goes first, then the folder setting is cleared and the
// temporary folder removed.
void TstDueNotes::cleanup()
{
    company.reset();
    ProgramFolder::setPath({});
    programDir.reset();
}

// Tests send keys to the focus widget, which only an active window holds. A window that never
// activates yields null, and the caller's QVERIFY fails.
std::unique_ptr<TFrm_Vadesi_Gelen> TstDueNotes::openWindow()
{
    auto window = std::make_unique<TFrm_Vadesi_Gelen>(*company->module);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// COALESCE shows a NULL remark as <yok>, which tells a note that never had remarks apart from one
// emptied to an empty string.
QString TstDueNotes::committedRemarks(const QString &takipNo) const
{
    return company->committed(u"SELECT COALESCE(NOTLAR, '<yok>') FROM SENET_TUTAR WHERE TAKIP_NO = '%1'"_s.arg(takipNo))
        .toString();
}

void TstDueNotes::listsUnpaidNotesDueTodayOrEarlier()
{
    const auto window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Vadesi Gelen Senetler"_s);
    // Paid, due tomorrow, no paid flag and the debtor without notes stay out.
    QCOMPARE(shownTakipNos(*window->grid()), DueNotesCompany::dueTakipNos());
    QCOMPARE(list().recordCount(), 5);
    // Footer cell 0 counts the rows; cell 1 sums TUTAR.
    QCOMPARE(window->grid()->footerText(0), u"Kayıt: 5"_s);
    // 100 + 50,25 + 200 + 1.000,60 + 250 added up, shown without decimals.
    QCOMPARE(window->grid()->footerText(1), u"1.601"_s);
    QCOMPARE(list().currentRow(), 0);
}

void TstDueNotes::dayReachesTheStatementAsAParameter_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("due");

    // Each row lists every seeded note due on or before that day: A001 falls due on 1 March 2024,
    // A002 by 1 April, A003 by 5 May.
    QTest::newRow("before every note") << QDate(2024, 2, 29) << QStringList();
    QTest::newRow("the first due day") << QDate(2024, 3, 1) << QStringList{u"A001"_s};
    QTest::newRow("the day after it") << QDate(2024, 3, 2) << QStringList{u"A001"_s};
    QTest::newRow("a day in another month") << QDate(2024, 4, 1) << QStringList{u"A001"_s, u"A002"_s};
    QTest::newRow("day and month alike") << QDate(2024, 5, 5) << QStringList{u"A001"_s, u"A002"_s, u"A003"_s};
}

void TstDueNotes::dayReachesTheStatementAsAParameter()
{
    QFETCH(QDate, day);
    QFETCH(QStringList, due);

    openDueNoteList(list(), day);
    QStringList listed;
    for (int row = 0; row < list().recordCount(); ++row) {
        // moveTo walks the dataset itself, giving its fetched order apart from any grid.
        list().moveTo(row);
        listed << list().text(u"TAKIP_NO"_s);
    }
    QCOMPARE(listed, due);
    const QString sql = list().selectSql();
    // None of four usual ways of writing the day may appear in the statement, so the day must
    // reach it as a bound parameter.
    for (const QString &written : {day.toString(u"dd.MM.yyyy"_s), day.toString(Qt::ISODate),
                                   day.toString(u"d.M.yyyy"_s), day.toString(u"MM/dd/yyyy"_s)})
        QVERIFY2(!sql.contains(written), qPrintable(sql));
}

void TstDueNotes::remarksFollowTheClickedRow()
{
    const auto window = openWindow();
    QVERIFY(window);
    // The box below the list is read-only; remarks are changed through the Notlar window.
    QVERIFY(window->remarks()->isReadOnly());
    QCOMPARE(window->remarks()->toPlainText(), QString());
    clickRow(*window->grid(), 4); // B001
    QCOMPARE(list().text(u"TAKIP_NO"_s), u"B001"_s);
    // The CR LF stored between the two lines shows as one line break.
    QCOMPARE(window->remarks()->toPlainText(), u"BİRİNCİ SATIR\nİKİNCİ SATIR"_s);
    clickRow(*window->grid(), 3); // B002, no remarks
    QCOMPARE(window->remarks()->toPlainText(), QString());
}

void TstDueNotes::startupBoxShowsTheSwitch_data()
{
    QTest::addColumn<QString>("stored"); // "-": no file at all
    QTest::addColumn<bool>("ticked");

    QTest::newRow("True") << u"True"_s << true;
    QTest::newRow("False") << u"False"_s << false;
    // Only the exact text True ticks the box. Letter case counts, and any other text reads as
    // unticked.
    QTest::newRow("other letter case") << u"true"_s << false;
    QTest::newRow("other text") << u"EVET"_s << false;
    QTest::newRow("no file") << u"-"_s << false;
}

void TstDueNotes::startupBoxShowsTheSwitch()
{
    QFETCH(QString, stored);
    QFETCH(bool, ticked);

    if (stored != u"-"_s)
        IniFile(acilis()).writeString(u"VADE_LISTE"_s, u"DURUM"_s, stored);
    const auto window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->startupBox()->text(), u"Açılışta vadesi gelen senetleri göster"_s);
    QVERIFY(window->startupBox()->font().bold());
    QCOMPARE(window->startupBox()->isChecked(), ticked);
}

void TstDueNotes::kapatStoresTheSwitchAndClosesTheList_data()
{
    QTest::addColumn<QString>("stored"); // "-": no file at all
    QTest::addColumn<bool>("toggle");
    // written is what Kapat leaves in DURUM: True or False from the box, whatever was stored
    // before, with the file created if it was missing.
    QTest::addColumn<QString>("written");

    QTest::newRow("kept on") << u"True"_s << false << u"True"_s;
    QTest::newRow("switched off") << u"True"_s << true << u"False"_s;
    QTest::newRow("switched on") << u"False"_s << true << u"True"_s;
    QTest::newRow("unknown text left clear") << u"EVET"_s << false << u"False"_s;
    QTest::newRow("file created") << u"-"_s << false << u"False"_s;
}

void TstDueNotes::kapatStoresTheSwitchAndClosesTheList()
{
    QFETCH(QString, stored);
    QFETCH(bool, toggle);
    QFETCH(QString, written);

    if (stored != u"-"_s)
        IniFile(acilis()).writeString(u"VADE_LISTE"_s, u"DURUM"_s, stored);
    const auto window = openWindow();
    QVERIFY(window);
    if (toggle)
        click(window->startupBox());
    // The window keeps the list open while shown; Kapat must close both.
    QVERIFY(list().isOpen());
    click(window->button(u"&Kapat"_s));
    QVERIFY(!window->isVisible());
    QVERIFY(!list().isOpen());
    QCOMPARE(IniFile(acilis()).readString(u"VADE_LISTE"_s, u"DURUM"_s), written);
}

void TstDueNotes::escapeDoesNotLeave()
{
    const auto window = openWindow();
    QVERIFY(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    // Escape stored nothing either: acilis.ini was never written.
    QVERIFY(!QFileInfo::exists(acilis()));
}

// The columns fill the grid's width: none runs past its right edge, so the
// amount and the sum under it are read whole without scrolling.
void TstDueNotes::everyColumnAndItsSumAreWhollyShown()
{
    const auto window = openWindow();
    QVERIFY(window);
    const DataGrid &grid = *window->grid();
    const QTableView *rows = rowsOf(grid);
    const QHeaderView *captions = rows->horizontalHeader();
    // Positions and widths are measured against the viewport of the middle band.
    const int width = rows->viewport()->width();
    int right = 0;
    for (int column = 0; column < grid.columns().size(); ++column) {
        if (rows->isColumnHidden(column))
            continue;
        // sectionViewportPosition is negative for a column scrolled off the left, so left >= 0
        // checks that edge too.
        const int left = captions->sectionViewportPosition(column);
        QVERIFY2(left >= 0 && left + rows->columnWidth(column) <= width,
                 qPrintable(u"%1: %2 + %3 in %4"_s.arg(grid.columns()[column].column.caption).arg(left)
                                .arg(rows->columnWidth(column)).arg(width)));
        right = std::max(right, left + rows->columnWidth(column));
    }
    QCOMPARE(right, width); // filled, not only fitted
    const int amount = grid.columnOf(u"TUTAR"_s);
    // The sum cell under the amount is exactly as wide as the amount column.
    QCOMPARE(grid.footerCellRect(amount).width(), rows->columnWidth(amount));
    // A maximum of 0 means the grid cannot scroll sideways at all.
    QCOMPARE(rows->horizontalScrollBar()->maximum(), 0);

    // Only when SENET_UI_SCREENSHOTS names a folder is a picture of the window saved there.
    const QString folder = qEnvironmentVariable("SENET_UI_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(window->grab().save(folder + u"/vadesi_gelen.png"_s));
}

void TstDueNotes::printNeedsAPrintOperation()
{
    const auto window = openWindow();
    QVERIFY(window);
    QPushButton *print = window->button(u"&Yazdır"_s);
    // Built with the module alone, the window shows Yazdır but keeps it disabled, while its other
    // buttons work.
    QVERIFY(print && print->isVisible() && !print->isEnabled());
    for (const QString &caption : {u"Notları Düzenle"_s, u"Excel'e Aktar"_s})
        QVERIFY2(window->button(caption)->isEnabled(), qPrintable(caption));

    QList<QWidget *> printedOver;
    // The third argument is called on Yazdır with the widget to print over; when it is given, the
    // button is enabled.
    TFrm_Vadesi_Gelen printing(*company->module, nullptr, [&](QWidget *over) { printedOver << over; });
    printing.show();
    QPushButton *printButton = printing.button(u"&Yazdır"_s);
    QVERIFY(printButton->isEnabled());
    click(printButton);
    QCOMPARE(printedOver, QList<QWidget *>{&printing});
}

void TstDueNotes::filterRowNarrowsTheListAndANewWindowStartsUnfiltered()
{
    {
        const auto window = openWindow();
        QVERIFY(window);
        const int name = window->grid()->columnOf(u"BORCLU"_s);
        // Each column's filter entry is a child of the rows view, named filterEntry followed by
        // the column's index.
        auto *entry = rowsOf(*window->grid())->findChild<QLineEdit *>(u"filterEntry%1"_s.arg(name));
        QVERIFY(entry && entry->isVisible());
        QTest::mouseClick(entry, Qt::LeftButton);
        // QTRY_VERIFY retries until the entry has focus, so the typing below lands in it.
        QTRY_VERIFY(entry->hasFocus());
        // The % matches any rest of the name, which leaves BORA KAYA's two notes.
        QTest::keyClicks(QApplication::focusWidget(), u"BORA%"_s);
        QCOMPARE(shownTakipNos(*window->grid()), (QStringList{u"B002"_s, u"B001"_s}));
        // The dataset itself is narrowed, and the footer follows it.
        QCOMPARE(list().recordCount(), 2);
        QCOMPARE(window->grid()->footerText(0), u"Kayıt: 2"_s);
        // 250 + 1.000,60 = 1.250,60, shown as 1.251.
        QCOMPARE(window->grid()->footerText(1), u"1.251"_s);
        click(window->button(u"&Kapat"_s));
    }
    // A new window shows all five due notes again, so the filter did not outlive its window.
    const auto again = openWindow();
    QVERIFY(again);
    QCOMPARE(shownTakipNos(*again->grid()), DueNotesCompany::dueTakipNos());
}

void TstDueNotes::remarksAreSavedForThatNoteOnly_data()
{
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QStringList>("lines"); // typed, Enter between them
    QTest::addColumn<QString>("stored");

    // Left as it was, the note keeps its CR LF between the lines.
    QTest::newRow("unchanged") << false << QStringList() << u"BİRİNCİ SATIR\r\nİKİNCİ SATIR"_s;
    QTest::newRow("replaced by two lines") << true << QStringList{u"ÖDEME SÖZÜ"_s, u"CUMA GÜNÜ"_s}
                                           << u"ÖDEME SÖZÜ\r\nCUMA GÜNÜ"_s;
    // Emptied remarks are stored as an empty string, not NULL, since committedRemarks would show
    // NULL as <yok>.
    QTest::newRow("emptied") << true << QStringList() << QString();
}

void TstDueNotes::remarksAreSavedForThatNoteOnly()
{
    QFETCH(bool, clearFirst);
    QFETCH(QStringList, lines);
    QFETCH(QString, stored);

    const auto window = openWindow();
    QVERIFY(window);
    clickRow(*window->grid(), 4); // B001
    // Kept to check that the list comes back to the same note after saving.
    const qint64 noteId = list().integer(u"ID1"_s);
    QString shownAtOpen;
    // The driver must exist before the click, because that click returns only when the Notlar
    // window has closed.
    ModalDriver<TFrm_Notlar> driver([&](TFrm_Notlar &remarks) {
        QCOMPARE(remarks.windowTitle(), u"Notlar"_s);
        shownAtOpen = remarks.editor()->toPlainText();
        // The editor holds focus on opening, so typing goes straight into it.
        QCOMPARE(QApplication::focusWidget(), remarks.editor());
        if (clearFirst) {
            // Ctrl+A then Delete clears the whole text.
            QTest::keyClick(remarks.editor(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(remarks.editor(), Qt::Key_Delete);
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), lines.at(i));
        }
        click(remarks.kaydetButton());
    });
    click(window->button(u"Notları Düzenle"_s));
    QVERIFY(driver.opened);
    // Kaydet alone closed the window; the driver had nothing left to close.
    QVERIFY(!driver.stayedOpen);
    QCOMPARE(shownAtOpen, u"BİRİNCİ SATIR\nİKİNCİ SATIR"_s);

    QCOMPARE(committedRemarks(u"B001"_s), stored);
    // Only that note: its neighbours and the debtor's own remarks are as they were.
    QCOMPARE(committedRemarks(u"B002"_s), u"<yok>"_s);
    QCOMPARE(company->committed(u"SELECT NOTLAR FROM SENET_BORCLU WHERE ID = 1"_s).toString(), u"BORÇLU NOTU"_s);
    // Back on the same row, which shows the new text.
    QCOMPARE(list().integer(u"ID1"_s), noteId);
    QCOMPARE(rowsOf(*window->grid())->currentIndex().row(), 4);
    QCOMPARE(window->remarks()->toPlainText(), QString(stored).replace(u"\r\n"_s, u"\n"_s));
    // The list's field holds CR LF as stored, while the box shows plain line breaks.
    QCOMPARE(list().text(u"NOTLAR1"_s), stored);
}

void TstDueNotes::cancellingLeavesRemarksAndPendingRegisterChanges_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Vazgeç") << false;
    QTest::newRow("Esc") << true;
}

void TstDueNotes::cancellingLeavesRemarksAndPendingRegisterChanges()
{
    QFETCH(bool, byEscape);

    // A change of the register, not yet saved with its "Kaydet".
    fb::Dataset &debtors = company->module->Tbl_Senet_Borclu;
    debtors.first();
    debtors.refresh(); // the seeding has stepped the row's version since the list was read
    debtors.edit();
    debtors.setValue(u"KEFIL"_s, u"YENİ KEFİL"_s);
    // Posted but not committed, the change waits in the module's transaction.
    debtors.post();

    const auto window = openWindow();
    QVERIFY(window);
    clickRow(*window->grid(), 4); // B001
    ModalDriver<TFrm_Notlar> driver([&](TFrm_Notlar &remarks) {
        QTest::keyClicks(QApplication::focusWidget(), u"YAZILAN"_s);
        if (byEscape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            click(remarks.vazgecButton());
    });
    click(window->button(u"Notları Düzenle"_s));
    QVERIFY(driver.opened);
    QVERIFY(!driver.stayedOpen);

    QCOMPARE(committedRemarks(u"B001"_s), u"BİRİNCİ SATIR\r\nİKİNCİ SATIR"_s);
    QCOMPARE(list().text(u"TAKIP_NO"_s), u"B001"_s);
    // Inside the module's transaction the posted KEFIL is seen, while the committed value is still
    // the old one. So cancelling the remarks neither committed nor dropped it.
    QCOMPARE(fb::Query::scalar(company->module->Transaction, u"SELECT KEFIL FROM SENET_BORCLU WHERE ID = 1"_s)
                 .toString(),
             u"YENİ KEFİL"_s);
    QCOMPARE(company->committed(u"SELECT KEFIL FROM SENET_BORCLU WHERE ID = 1"_s).toString(), u"VELİ KAYA"_s);
}

void TstDueNotes::failedSaveKeepsTheRemarksWindowOpen()
{
    // Another desk holds the note with a change of its own.
    fb::Database otherDesk;
    otherDesk.setParams({company->path, SeededCompany::user, SeededCompany::password});
    otherDesk.open();
    fb::Transaction otherTransaction(otherDesk);
    fb::Query otherChange(otherTransaction);
    otherChange.setSql(u"UPDATE SENET_TUTAR SET TUTAR = 1 WHERE TAKIP_NO = 'B001'"_s);
    // Executed and not committed, this change holds B001's row, so the remarks save below can't
    // write it.
    otherChange.exec();

    const auto window = openWindow();
    QVERIFY(window);
    clickRow(*window->grid(), 4); // B001
    // Records the message boxes shown while it lives, so the save's error can be checked.
    ScopedMessageResponder responder;
    bool openAfterFailure = false;
    ModalDriver<TFrm_Notlar> driver([&](TFrm_Notlar &remarks) {
        QTest::keyClicks(QApplication::focusWidget(), u"YAZILAN"_s);
        click(remarks.kaydetButton());
        // Read after Kaydet failed; Vazgeç then closes the window.
        openAfterFailure = remarks.isVisible();
        click(remarks.vazgecButton());
    });
    click(window->button(u"Notları Düzenle"_s));
    QVERIFY(driver.opened);
    QVERIFY(openAfterFailure);
    // Exactly one message is expected: a critical one whose text mentions a lock.
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).icon, QMessageBox::Critical);
    QVERIFY2(responder.requests().at(0).text.contains(u"lock"_s, Qt::CaseInsensitive),
             qPrintable(responder.requests().at(0).text));
    // Releases the other desk's hold before the module's own transaction commits.
    otherTransaction.rollback();
    // Nothing of the failed save stays pending to be committed later.
    company->module->Transaction.commit();
    QCOMPARE(committedRemarks(u"B001"_s), u"BİRİNCİ SATIR\r\nİKİNCİ SATIR"_s);
}

void TstDueNotes::emptyListSavesNoRemarks()
{
    // Every note is paid, so nothing is due and the list is empty.
    company->execCommitted(u"UPDATE SENET_TUTAR SET ODENDI = 1"_s);
    const auto window = openWindow();
    QVERIFY(window);
    QVERIFY(shownTakipNos(*window->grid()).isEmpty());
    QCOMPARE(window->grid()->footerText(0), u"Kayıt: 0"_s);
    // A marker other than empty, so a window that never opens can't pass the check below.
    QString shownAtOpen = u"?"_s;
    ModalDriver<TFrm_Notlar> driver([&](TFrm_Notlar &remarks) {
        shownAtOpen = remarks.editor()->toPlainText();
        QTest::keyClicks(QApplication::focusWidget(), u"YAZILAN"_s);
        click(remarks.kaydetButton());
    });
    click(window->button(u"Notları Düzenle"_s));
    QVERIFY(driver.opened);
    QVERIFY(!driver.stayedOpen);
    QCOMPARE(shownAtOpen, QString());
    // Saving with no current note writes the typed text to no note.
    QCOMPARE(company->committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE NOTLAR = 'YAZILAN'"_s).toInt(), 0);
    // The due-notes window itself stays open.
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TstDueNotes)
#include "tst_duenotes.moc"
