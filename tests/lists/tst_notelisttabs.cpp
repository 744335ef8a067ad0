/*
 * Tests of the main window's due-notes and all-notes tabs: their headers and columns, the due
 * tab's filter menu with its date and paid entries, what each tab keeps when revisited, the search
 * button and row clicks. seededNotes describes every note the company holds. The fixture inserts
 * all but the first three, which the seeded company already brings. Each test derives its expected
 * tracking numbers from the same list through notesWhere and compares them with the rows the grid
 * shows and the rows the dataset holds. chooseFilter clicks menu entries from a timer, because the
 * menu's popup blocks the click that opened it.
 */
#include "SeededCompany.h"

#include "app/TFRMANAFORM.h"
#include "lists/AllNotesTab.h"
#include "lists/DueNotesTab.h"
#include "lists/DuePeriod.h"
#include "settings/ProgramFolder.h"
#include "ui/DatasetTableModel.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct SeededNote
{
    QString takipNo;
    // paid holds the ODENDI value, 0 or 1.
    int debtorId; // 1 ALİ YILMAZ, 2 AYŞE DEMİR, 3 CAN ÖZ
    QDate due;
    int paid;
};

// The company's notes: the three the seeded company brings, and notes due
// around today, on the month's last day and on the first of the next one.
QList<SeededNote> seededNotes()
{
    // Dates are taken relative to the day of the run, so the notes around today move with it.
    // monthEnd.addDays(1) is the first of the next month, which in December falls in the next
    // year.
    const QDate today = QDate::currentDate();
    const QDate monthEnd(today.year(), today.month(), today.daysInMonth());
    // A001 to A003 repeat the seeded company's own notes, which the fixture does not insert again.
    return {
        {u"A001"_s, 1, QDate(2024, 3, 1), 0},
        {u"A002"_s, 1, QDate(2024, 4, 1), 0},
        {u"A003"_s, 2, QDate(2024, 5, 1), 0},
        {u"BUGUN-CAN"_s, 3, today, 0},
        {u"BUGUN-ALI"_s, 1, today, 0},
        {u"BUGUN-ODENDI"_s, 2, today, 1},
        {u"DUN-ALI"_s, 1, today.addDays(-1), 0},
        {u"YARIN-AYSE"_s, 2, today.addDays(1), 0},
        {u"AYSONU-AYSE"_s, 2, monthEnd, 1},
        {u"AYBASI-CAN"_s, 3, monthEnd.addDays(1), 0},
        {u"GELECEK-YIL"_s, 1, QDate(today.year() + 1, 6, 15), 0},
    };
}

// Returns the tracking numbers of the notes the predicate admits, sorted. They are compared with
// datasetTakipNos, which is also sorted.
QStringList notesWhere(const std::function<bool(const SeededNote &)> &admits)
{
    QStringList found;
    for (const SeededNote &note : seededNotes()) {
        if (admits(note))
            found << note.takipNo;
    }
    found.sort();
    return found;
}

// The main window over a company with notes due around today.
class NoteListsFixture
{
public:
    NoteListsFixture()
    {
        QDir(programDir.path()).mkdir(u"Ayarlar"_s);
        ProgramFolder::setPath(programDir.path());
        // mid(3) skips the three notes the seeded company already holds. Each note is committed
        // with an amount of 10.00 and its due date as ISO text.
        for (const SeededNote &note : seededNotes().mid(3)) {
            company.execCommitted(
                u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) VALUES "
                "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, %1, '%2', '%3', 10.00, %4)"_s.arg(note.debtorId)
                    .arg(note.takipNo, note.due.toString(Qt::ISODate))
                    .arg(note.paid));
        }
        window = std::make_unique<TFRMANAFORM>(*company.module);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    ~NoteListsFixture()
    {
        window.reset();
        ProgramFolder::setPath({});
    }

    DueNotesTab *dueTab() const { return window->dueNotes(); }
    AllNotesTab *allTab() const { return window->allNotes(); }

    void clickTab(int index) const
    {
        QTabBar *bar = window->lowerTabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(window->lowerTabs()->currentIndex(), index);
    }

    // Opens the "Kayıt Filtrele" menu with the mouse and clicks `entry` in it.
    void chooseFilter(const QString &entry) const
    {
        QToolButton *button = dueTab()->button(u"Kayıt Filtrele"_s);
        QVERIFY(button && button->isVisible());
        QMenu *menu = button->menu();
        bool clicked = false;
        auto *poll = new QTimer(menu);
        QObject::connect(poll, &QTimer::timeout, menu, [&clicked, menu, entry, poll] {
            if (!menu->isVisible())
                return;
            poll->deleteLater();
            for (QAction *action : menu->actions()) {
                if (action->text() == entry) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    clicked = true;
                    return;
                }
            }
            menu->hide();
        });
        poll->start(10);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(clicked, qPrintable(entry));
        // The offscreen platform gives the keyboard back to the window only
        // when asked, as a desktop does on its own once a menu has gone.
        QTRY_VERIFY(!menu->isVisible());
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
    }

    // The tracking numbers the list shows, in its order.
    static QStringList shownTakipNos(const NoteListTab *tab)
    {
        const DataGrid *grid = tab->grid();
        const QAbstractItemModel *model = grid->sortModel();
        const int column = grid->columnOf(u"TAKIP_NO"_s);
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, column).data().toString();
        return shown;
    }

    // What every reader of the list's dataset sees, sorted.
    static QStringList datasetTakipNos(const NoteListTab *tab)
    {
        // Reads the dataset itself, bypassing the grid's sorting, and sorts the result so it can
        // be compared with notesWhere.
        const fb::Dataset *dataset = tab->grid()->datasetModel()->dataSource()->dataset();
        const int field = dataset->fieldIndex(u"TAKIP_NO"_s);
        QStringList read;
        for (int row = 0; row < dataset->recordCount(); ++row)
            read << dataset->value(row, field).toString();
        read.sort();
        return read;
    }

    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    // Finds the note's row in the shown order, scrolls the left band to it and clicks its
    // debtor-name cell, as a user would.
    void clickRow(const NoteListTab *tab, const QString &takipNo) const
    {
        const DataGrid *grid = tab->grid();
        const int row = shownTakipNos(tab).indexOf(takipNo);
        QVERIFY2(row >= 0, qPrintable(takipNo));
        QTableView *band = grid->bandView(DataGridColumn::Band::Left);
        const QModelIndex cell = grid->sortModel()->index(row, grid->columnOf(u"BORCLU"_s));
        band->scrollTo(cell);
        QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, band->visualRect(cell).center());
    }

    // The name of Tbl_Senet_Borclu's current record, which a row click is expected to move.
    QString currentDebtor() const { return company.module->Tbl_Senet_Borclu.text(u"BORCLU"_s); }

    QTemporaryDir programDir;
    SeededCompany company;
    // Declared last, so it is destroyed before the company and the program folder.
    std::unique_ptr<TFRMANAFORM> window;
};

bool isTodaysUnpaid(const SeededNote &note)
{
    return note.due == QDate::currentDate() && note.paid == 0;
}

} // namespace

class TestNoteListTabs : public QObject
{
    Q_OBJECT
private slots:
    void headersAndButtons_data();
    void headersAndButtons();
    void columnsOfBothLists();
    void filterMenuEntries();
    void dueTabOpensOnTodaysUnpaidNotes();
    void periodEntries_data();
    void periodEntries();
    void paidEntriesNarrowThePeriod();
    void paidAndUnpaidTogetherLeaveNothingUntilADateEntry();
    void revisitingTheDueTabResetsItsFilter();
    void allNotesTabKeepsItsFilter();
    void searchShowsEveryNoteAndTypesIntoTheNameFilter_data();
    void searchShowsEveryNoteAndTypesIntoTheNameFilter();
    void rowClickMakesItsDebtorCurrent_data();
    void rowClickMakesItsDebtorCurrent();
    void clickOnAnEmptyListChangesNothing();
};

// Rows: tab index, header caption, header background colour and the visible buttons in order.
void TestNoteListTabs::headersAndButtons_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("due") << 1 << u"VADESİ GELEN SENETLER"_s << QColor(156, 238, 105)
                         << QStringList{u"Kayıt Filtrele"_s, u"Kayıt Ara"_s, u"Excel'e Aktar"_s};
    QTest::newRow("all") << 2 << u"SENETLERİN TÜMÜ"_s << QColor(255, 192, 0)
                         << QStringList{u"Kayıt Ara"_s, u"Excel'e Aktar"_s};
}

void TestNoteListTabs::headersAndButtons()
{
    QFETCH(int, tab);
    QFETCH(QString, title);
    QFETCH(QColor, background);
    QFETCH(QStringList, buttons);
    NoteListsFixture fixture;
    fixture.clickTab(tab);
    auto *list = qobject_cast<NoteListTab *>(fixture.window->lowerTabs()->widget(tab));
    QVERIFY(list);

    // The header strip is found by object name; its Window palette colour is the header's
    // background.
    auto *strip = list->findChild<QWidget *>(u"noteListHeader"_s);
    QVERIFY(strip && strip->isVisible());
    QCOMPARE(strip->palette().color(QPalette::Window), background);
    QLabel *caption = nullptr;
    for (QLabel *label : strip->findChildren<QLabel *>()) {
        if (label->text() == title)
            caption = label;
    }
    QVERIFY(caption);
    QVERIFY(caption->font().bold());
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));

    QStringList shown;
    // Only visible tool buttons count, in child order. Kayıt Filtrele appears on the due tab
    // alone.
    for (QToolButton *button : strip->findChildren<QToolButton *>()) {
        if (button->isVisible())
            shown << button->text();
    }
    QCOMPARE(shown, buttons);
    QVERIFY(list->button(u"Excel'e Aktar"_s)->isEnabled());
    QVERIFY(list->button(u"Kayıt Ara"_s)->isEnabled());
}

void TestNoteListTabs::columnsOfBothLists()
{
    NoteListsFixture fixture;
    // Each column is encoded as caption|band|width|filter. The first entry is an uncaptioned
    // 23-wide column in the left band.
    const QStringList expected = {
        u"|Left|23|-"_s,
        u"Borçlu Adı|Left|175|filter"_s,
        u"Vade Tarihi|Left|76|filter"_s,
        u"Telefon 1|Middle|80|-"_s,
        u"Telefon 2|Middle|80|-"_s,
        u"Adres|Middle|150|-"_s,
        u"Adres Devamı|Middle|150|-"_s,
        u"Özel Kod|Middle|85|filter"_s,
        u"Vergi Dairesi|Middle|100|filter"_s,
        u"Vergi No|Middle|99|filter"_s,
        u"T.C. No|Middle|85|filter"_s,
        u"Kefil Adı|Middle|175|filter"_s,
        u"Ek Bilgi 1|Middle|85|filter"_s,
        u"Ek Bilgi 2|Middle|85|filter"_s,
        u"Ek Bilgi 3|Middle|85|filter"_s,
        u"Ek Bilgi 4|Middle|85|filter"_s,
        u"Çıkış Yeri|Middle|200|filter"_s,
        u"Çıkış Tarihi|Middle|90|filter"_s,
        u"Kayıt Tarihi|Middle|85|filter"_s,
        u"Notlar|Middle|250|filter"_s,
        u"Takip No|Right|100|-"_s,
        u"Tutar|Right|75|-"_s,
        u"Para Birimi|Right|73|filter"_s,
        u"Ödeme|Right|60|filter"_s,
    };
    // Both tabs must give the same column list, colours, memo column and initial sort on BORCLU.
    for (const NoteListTab *tab : {static_cast<NoteListTab *>(fixture.dueTab()),
                                   static_cast<NoteListTab *>(fixture.allTab())}) {
        QStringList columns;
        for (const DataGridColumn &column : tab->grid()->columns()) {
            const char *band = column.band == DataGridColumn::Band::Left    ? "Left"
                               : column.band == DataGridColumn::Band::Right ? "Right"
                                                                             : "Middle";
            columns << column.column.caption + u'|' + QLatin1String(band) + u'|' + QString::number(column.width)
                           + u'|' + (column.filterable ? u"filter"_s : u"-"_s);
        }
        QCOMPARE(columns, expected);
        const DataGrid *grid = tab->grid();
        QCOMPARE(grid->columns().at(grid->columnOf(u"TAKIP_NO"_s)).textColor, QColor(Qt::blue));
        QCOMPARE(grid->columns().at(grid->columnOf(u"TUTAR"_s)).textColor, QColor(Qt::red));
        QCOMPARE(grid->columns().at(grid->columnOf(u"NOTLAR1"_s)).kind, DataGridColumn::Kind::Memo);
        QCOMPARE(grid->sortModel()->sortColumn(), grid->columnOf(u"BORCLU"_s));
    }

    // The paid flag reads as words on screen.
    fixture.clickTab(2);
    const DataGrid *grid = fixture.allTab()->grid();
    const QStringList takipNos = NoteListsFixture::shownTakipNos(fixture.allTab());
    const int paid = grid->columnOf(u"ODENDI"_s);
    // The ODENDI flag shows as "Ödendi" or "Ödenmedi", not as 1 or 0.
    QCOMPARE(grid->sortModel()->index(int(takipNos.indexOf(u"BUGUN-ODENDI"_s)), paid).data().toString(), u"Ödendi"_s);
    QCOMPARE(grid->sortModel()->index(int(takipNos.indexOf(u"BUGUN-ALI"_s)), paid).data().toString(), u"Ödenmedi"_s);
}

void TestNoteListTabs::filterMenuEntries()
{
    NoteListsFixture fixture;
    QStringList entries;
    // Separators are recorded as "-" so the menu's grouping is checked too.
    for (const QAction *action : fixture.dueTab()->filterMenu()->actions())
        entries << (action->isSeparator() ? u"-"_s : action->text());
    const QStringList expected = {
        u"Vade Tarihi : Dün"_s, u"Vade Tarihi : Bugün"_s, u"Vade Tarihi : Yarın"_s, u"-"_s,
        u"Vade Tarihi : Bu hafta içinde"_s, u"Vade Tarihi : Bir sonraki hafta"_s, u"-"_s,
        u"Vade Tarihi : Bu ay içinde"_s, u"Vade Tarihi : Bir sonraki ay"_s, u"-"_s,
        u"Vade Tarihi : Bu yıl içinde"_s, u"Vade Tarihi : Bir sonraki yıl"_s, u"-"_s,
        u"Ödenenler"_s, u"Ödenmeyenler"_s, u"-"_s, u"Filtre Yok"_s};
    QCOMPARE(entries, expected);
    // The menu opens on the first click, which chooseFilter relies on.
    QCOMPARE(fixture.dueTab()->button(u"Kayıt Filtrele"_s)->popupMode(), QToolButton::InstantPopup);
}

void TestNoteListTabs::dueTabOpensOnTodaysUnpaidNotes()
{
    NoteListsFixture fixture;
    fixture.clickTab(1);

    // Sorted by the debtor's name: ALİ before CAN; the paid note due today
    // and the unpaid one due yesterday stay out.
    QCOMPARE(NoteListsFixture::shownTakipNos(fixture.dueTab()), (QStringList{u"BUGUN-ALI"_s, u"BUGUN-CAN"_s}));
    // Only BUGUN-ALI and BUGUN-CAN are today's unpaid notes. The dataset holds exactly these, not
    // just the grid.
    QCOMPARE(NoteListsFixture::datasetTakipNos(fixture.dueTab()), notesWhere(isTodaysUnpaid));
    QCOMPARE(fixture.dueTab()->grid()->footerText(0), u"2"_s);
    // The day reaches the statement as a value, never as text within it.
    const QString sql = fixture.company.module->Tbl_Vadesi_Gelen.selectSql();
    // A statement that held today's date as literal text would contain the year's digits.
    QVERIFY(!sql.contains(QString::number(QDate::currentDate().year())));
}

void TestNoteListTabs::periodEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("period");
    QTest::newRow("yesterday") << u"Vade Tarihi : Dün"_s << int(DuePeriod::Yesterday);
    QTest::newRow("today") << u"Vade Tarihi : Bugün"_s << int(DuePeriod::Today);
    QTest::newRow("tomorrow") << u"Vade Tarihi : Yarın"_s << int(DuePeriod::Tomorrow);
    QTest::newRow("this week") << u"Vade Tarihi : Bu hafta içinde"_s << int(DuePeriod::ThisWeek);
    QTest::newRow("next week") << u"Vade Tarihi : Bir sonraki hafta"_s << int(DuePeriod::NextWeek);
    QTest::newRow("this month") << u"Vade Tarihi : Bu ay içinde"_s << int(DuePeriod::ThisMonth);
    QTest::newRow("next month") << u"Vade Tarihi : Bir sonraki ay"_s << int(DuePeriod::NextMonth);
    QTest::newRow("this year") << u"Vade Tarihi : Bu yıl içinde"_s << int(DuePeriod::ThisYear);
    QTest::newRow("next year") << u"Vade Tarihi : Bir sonraki yıl"_s << int(DuePeriod::NextYear);
}

// Each date entry shows that period's paid and unpaid notes, whatever the
// list showed before.
void TestNoteListTabs::periodEntries()
{
    QFETCH(QString, entry);
    QFETCH(int, period);
    NoteListsFixture fixture;
    fixture.clickTab(1);
    fixture.chooseFilter(u"Ödenenler"_s);

    fixture.chooseFilter(entry);

    const DueDateRange range = dueDateRange(DuePeriod(period), QDate::currentDate(), QLocale().firstDayOfWeek());
    const QStringList expected = notesWhere([&range](const SeededNote &note) { return range.contains(note.due); });
    QCOMPARE(NoteListsFixture::sorted(NoteListsFixture::shownTakipNos(fixture.dueTab())), expected);
    QCOMPARE(NoteListsFixture::datasetTakipNos(fixture.dueTab()), expected);
    QCOMPARE(fixture.dueTab()->grid()->footerText(0), QString::number(expected.size()));
}

// The month entry followed by Ödenenler leaves only this month's paid notes, AYSONU-AYSE among
// them.
void TestNoteListTabs::paidEntriesNarrowThePeriod()
{
    NoteListsFixture fixture;
    fixture.clickTab(1);
    fixture.chooseFilter(u"Vade Tarihi : Bu ay içinde"_s);
    const QDate today = QDate::currentDate();
    const auto thisMonth = [today](const SeededNote &note) {
        return note.due.year() == today.year() && note.due.month() == today.month();
    };

    fixture.chooseFilter(u"Ödenenler"_s);
    QCOMPARE(NoteListsFixture::datasetTakipNos(fixture.dueTab()),
             notesWhere([&](const SeededNote &note) { return thisMonth(note) && note.paid == 1; }));
    QVERIFY(NoteListsFixture::datasetTakipNos(fixture.dueTab()).contains(u"AYSONU-AYSE"_s));

    // Filtre Yok clears the date range as well as the paid condition: all eleven notes.
    fixture.chooseFilter(u"Filtre Yok"_s);
    QCOMPARE(NoteListsFixture::datasetTakipNos(fixture.dueTab()), notesWhere([](const SeededNote &) { return true; }));

    // Ödenmeyenler after Filtre Yok gives every unpaid note with no date bound.
    fixture.chooseFilter(u"Ödenmeyenler"_s);
    QCOMPARE(NoteListsFixture::datasetTakipNos(fixture.dueTab()),
             notesWhere([](const SeededNote &note) { return note.paid == 0; }));
}

void TestNoteListTabs::paidAndUnpaidTogetherLeaveNothingUntilADateEntry()
{
    NoteListsFixture fixture;
    fixture.clickTab(1);
    fixture.chooseFilter(u"Ödenenler"_s);
    fixture.chooseFilter(u"Ödenmeyenler"_s);
    // Paid and unpaid conditions together admit nothing: the list is empty and the footer counts
    // 0.
    QVERIFY(NoteListsFixture::shownTakipNos(fixture.dueTab()).isEmpty());
    QCOMPARE(fixture.dueTab()->grid()->footerText(0), u"0"_s);

    // A date entry drops the paid conditions: today's paid and unpaid notes come back.
    fixture.chooseFilter(u"Vade Tarihi : Bugün"_s);
    QCOMPARE(NoteListsFixture::datasetTakipNos(fixture.dueTab()),
             notesWhere([](const SeededNote &note) { return note.due == QDate::currentDate(); }));
}

void TestNoteListTabs::revisitingTheDueTabResetsItsFilter()
{
    NoteListsFixture fixture;
    fixture.clickTab(1);
    fixture.chooseFilter(u"Vade Tarihi : Bu yıl içinde"_s);
    DataGrid *grid = fixture.dueTab()->grid();
    grid->focusFilter(grid->columnOf(u"BORCLU"_s));
    QTest::keyClicks(QApplication::focusWidget(), u"ali%"_s);
    // The name filter removes CAN ÖZ's note from the year's list.
    QTRY_VERIFY(!NoteListsFixture::shownTakipNos(fixture.dueTab()).contains(u"BUGUN-CAN"_s));
    // A note that fell due today meanwhile, entered at another desk.
    fixture.company.execCommitted(
        u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) VALUES "
        "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 2, 'YENI-AYSE', CURRENT_DATE, 5.00, 0)"_s);

    // Leaving the tab and coming back clears the name filter and reopens the list on today's
    // unpaid notes. The list is read again, so YENI-AYSE appears between ALİ and CAN in name
    // order.
    fixture.clickTab(0);
    fixture.clickTab(1);

    QCOMPARE(grid->filterText(grid->columnOf(u"BORCLU"_s)), QString());
    QCOMPARE(NoteListsFixture::shownTakipNos(fixture.dueTab()),
             (QStringList{u"BUGUN-ALI"_s, u"YENI-AYSE"_s, u"BUGUN-CAN"_s}));
}

void TestNoteListTabs::allNotesTabKeepsItsFilter()
{
    NoteListsFixture fixture;
    fixture.clickTab(2);
    QCOMPARE(NoteListsFixture::datasetTakipNos(fixture.allTab()), notesWhere([](const SeededNote &) { return true; }));
    DataGrid *grid = fixture.allTab()->grid();
    grid->focusFilter(grid->columnOf(u"BORCLU"_s));
    QTest::keyClicks(QApplication::focusWidget(), u"can%"_s);
    // Polled, since the typed filter takes effect after the keys.
    QTRY_COMPARE(NoteListsFixture::datasetTakipNos(fixture.allTab()),
                 notesWhere([](const SeededNote &note) { return note.debtorId == 3; }));
    fixture.company.execCommitted(
        u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) VALUES "
        "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 3, 'YENI-CAN', CURRENT_DATE, 5.00, 0)"_s);

    // Leaving and returning keeps the name filter. The list is read again, so the new note of CAN
    // ÖZ joins the filtered rows and the footer count.
    fixture.clickTab(1);
    fixture.clickTab(2);

    QCOMPARE(grid->filterText(grid->columnOf(u"BORCLU"_s)), u"can%"_s);
    QStringList expected = notesWhere([](const SeededNote &note) { return note.debtorId == 3; });
    expected << u"YENI-CAN"_s;
    expected.sort();
    QCOMPARE(NoteListsFixture::datasetTakipNos(fixture.allTab()), expected);
    QCOMPARE(NoteListsFixture::sorted(NoteListsFixture::shownTakipNos(fixture.allTab())), expected);
    QCOMPARE(grid->footerText(0), QString::number(expected.size()));
}

void TestNoteListTabs::searchShowsEveryNoteAndTypesIntoTheNameFilter_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("due") << 1;
    QTest::newRow("all") << 2;
}

void TestNoteListTabs::searchShowsEveryNoteAndTypesIntoTheNameFilter()
{
    QFETCH(int, tab);
    NoteListsFixture fixture;
    fixture.clickTab(tab);
    auto *list = qobject_cast<NoteListTab *>(fixture.window->lowerTabs()->widget(tab));
    DataGrid *grid = list->grid();
    // Each tab is first narrowed in its own way: the due tab by its month entry, the all-notes tab
    // by today's date typed into the due-date filter.
    if (tab == 1) {
        fixture.chooseFilter(u"Vade Tarihi : Bu ay içinde"_s);
    } else {
        grid->focusFilter(grid->columnOf(u"VADE_TARIHI"_s));
        QTest::keyClicks(QApplication::focusWidget(), QDate::currentDate().toString(u"dd.MM.yyyy"_s));
        QTRY_COMPARE(NoteListsFixture::datasetTakipNos(list),
                     notesWhere([](const SeededNote &note) { return note.due == QDate::currentDate(); }));
    }

    QTest::mouseClick(list->button(u"Kayıt Ara"_s), Qt::LeftButton);

    // Kayıt Ara shows every note again and clears the due-date filter.
    QCOMPARE(NoteListsFixture::datasetTakipNos(list), notesWhere([](const SeededNote &) { return true; }));
    QCOMPARE(grid->filterText(grid->columnOf(u"VADE_TARIHI"_s)), QString());
    // The keyboard is left in a line edit, the name filter, so typing "ay%" narrows to AYŞE
    // DEMİR's notes.
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), u"ay%"_s);
    QTRY_COMPARE(grid->filterText(grid->columnOf(u"BORCLU"_s)), u"ay%"_s);
    QCOMPARE(NoteListsFixture::datasetTakipNos(list),
             notesWhere([](const SeededNote &note) { return note.debtorId == 2; }));
}

void TestNoteListTabs::rowClickMakesItsDebtorCurrent_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("takipNo");
    QTest::addColumn<QString>("debtor");
    QTest::newRow("due list") << 1 << u"BUGUN-CAN"_s << u"CAN ÖZ"_s;
    QTest::newRow("all notes") << 2 << u"YARIN-AYSE"_s << u"AYŞE DEMİR"_s;
    QTest::newRow("all notes, first debtor") << 2 << u"A002"_s << u"ALİ YILMAZ"_s;
}

void TestNoteListTabs::rowClickMakesItsDebtorCurrent()
{
    QFETCH(int, tab);
    QFETCH(QString, takipNo);
    QFETCH(QString, debtor);
    NoteListsFixture fixture;
    // Another debtor is made current before the click, so the change to the expected debtor can be
    // seen.
    const QString other = debtor == u"ALİ YILMAZ"_s ? u"AYŞE DEMİR"_s : u"ALİ YILMAZ"_s;
    QVERIFY(fixture.company.module->Tbl_Senet_Borclu.locate(u"BORCLU"_s, other));
    fixture.clickTab(tab);
    auto *list = qobject_cast<NoteListTab *>(fixture.window->lowerTabs()->widget(tab));

    fixture.clickRow(list, takipNo);

    QCOMPARE(fixture.currentDebtor(), debtor);
    // Clicking a row leaves the tab current.
    QCOMPARE(fixture.window->lowerTabs()->currentIndex(), tab);
    // The debtor's notes follow it.
    fb::Dataset &notes = fixture.company.module->Tbl_Senet_Tutar;
    // Tbl_Senet_Tutar now holds the clicked debtor's notes, including the clicked one.
    QVERIFY(notes.locate(u"TAKIP_NO"_s, takipNo));
}

void TestNoteListTabs::clickOnAnEmptyListChangesNothing()
{
    NoteListsFixture fixture;
    fixture.company.module->Tbl_Senet_Borclu.locate(u"BORCLU"_s, u"AYŞE DEMİR"_s);
    fixture.clickTab(1);
    // Paid then unpaid empties the list, so the click below meets no row.
    fixture.chooseFilter(u"Ödenenler"_s);
    fixture.chooseFilter(u"Ödenmeyenler"_s);
    QTableView *band = fixture.dueTab()->grid()->bandView(DataGridColumn::Band::Left);
    ScopedMessageResponder responder;

    // A point near the top left of the left band, where no row exists.
    QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, QPoint(20, 10));

    QCOMPARE(fixture.currentDebtor(), u"AYŞE DEMİR"_s);
    // Neither the current debtor nor any message box results from the empty click.
    QVERIFY(responder.requests().isEmpty());
}

QTEST_MAIN(TestNoteListTabs)
#include "tst_notelisttabs.moc"
