/*
 * Tests the main window's report commands. Every catalogued command must be enabled both in the
 * "Rapor" menu and in the toolbar button's menu, and list reports must print the expected rows.
 * The list query must be open only while its preview is shown. The due-notes report follows either
 * today's unpaid notes or the period chosen on the lower tab. ReportWindowFixture points the
 * program folder at a temporary directory, connects the reports and waits until the window is
 * active; reports are written as .fr3 files into its Rapor folder. numbersOf builds a minimal
 * template printing one field per row of a named dataset. throughPreview watches with a polling
 * timer for a preview that has finished preparing.
 */
#include "ModalDriver.h"
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/TFRMANAFORM.h"
#include "data/TFrm_DataModule_Firma.h"
#include "lists/DueNotesTab.h"
#include "lists/TFrm_Vadesi_Gelen.h"
#include "printing/ReportCommands.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "report/engine/PreparedReport.h"
#include "report/preview/ReportPreviewDialog.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One line per row of `dataset`: its tracking number.
QByteArray numbersOf(const QString &dataset)
{
    // arg() replaces every %1, so numbersOf("Fr_Rapor") sets both DataSetName="Fr_Rapor" and the
    // memo text [Fr_Rapor."TAKIP_NO"].
    return uR"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.0">
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" PaperSize="9">
    <TfrxMasterData Name="Rows" Top="20" Width="718" Height="20" DataSetName="%1">
      <TfrxMemoView Name="Number" Left="0" Top="0" Width="300" Height="18" Text="[%1.&#34;TAKIP_NO&#34;]"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>
)"_s.arg(dataset)
        .toUtf8();
}

// One entry is kept per text, in page order, so tests can compare exact lists rather than search a
// joined string.
QStringList textsOf(const PreparedReport &report)
{
    QStringList texts;
    for (const PreparedPage &page : report.pages) {
        for (const PreparedText &text : page.texts)
            texts += text.text;
    }
    return texts;
}

// The main window over the seeded company with its reports connected, and a
// program folder whose "Rapor" the test fills.
class ReportWindowFixture
{
public:
    ReportWindowFixture()
    {
        QDir programFolder(programDir.path());
        programFolder.mkpath(u"Ayarlar"_s);
        programFolder.mkpath(u"Rapor/Sablon"_s);
        ProgramFolder::setPath(programDir.path());
        reports = std::make_unique<TFrm_DataModule_Rapor>(*company.module, registry, programDir.path());
        window = std::make_unique<TFRMANAFORM>(*company.module);
        window->connectReports(*reports);
        window->show();
        window->activateWindow();
        // Clicks and key presses in these tests need the window to be active; qWaitForWindowActive
        // returns false if that does not happen within its timeout.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    ~ReportWindowFixture()
    {
        window.reset();
        reports.reset();
        ProgramFolder::setPath({});
    }

    void writeReport(const QString &fileName, const QByteArray &content) const
    {
        // Reports go directly into Rapor, which the constructor's mkpath of "Rapor/Sablon" has
        // already created.
        QFile file(programDir.filePath(u"Rapor/"_s + fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void addNote(const QString &number, const QDate &due, int paid) const
    {
        // Notes are added for debtor 3 with amount 10. The first arg() fills %1 and %2 from two
        // strings, and a second arg() fills %3 with the integer `paid`, which the string overload
        // cannot take. The date is written as yyyy-MM-dd.
        company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) "
                              "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 3, '%1', '%2', 10, %3)"_s
                                  .arg(number, due.toString(u"yyyy-MM-dd"_s))
                                  .arg(paid));
    }

    // Answers the preview `trigger` opens: once prepared, `inspect` sees it,
    // then it is closed. False when no preview opened.
    static bool throughPreview(const std::function<void()> &trigger,
                               const std::function<void(ReportPreviewDialog &)> &inspect)
    {
        // The preview prepares on the window's thread and handles events
        // meanwhile, so this poll may run inside the preparation: it only
        // looks, and acts once the preview has stayed idle a few turns.
        bool shown = false;
        // This counts consecutive 20 ms ticks on which a preview exists and is not preparing. It
        // resets to zero otherwise, so action comes only after about 60 ms of steady idleness.
        int idleTurns = 0;
        // trigger() blocks in the preview's modal loop, and this timer keeps firing inside it. If
        // no preview opens, trigger() returns and the timer dies with this call, leaving `shown`
        // false.
        QTimer poll;
        poll.setInterval(20);
        // Using the timer itself as context object ties the connection's lifetime to the timer.
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *dialog = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->isPreparing()) {
                idleTurns = 0;
                return;
            }
            // With the pre-increment, the first and second idle ticks return early and the third
            // one acts.
            if (++idleTurns < 3)
                return;
            // The timer is stopped before inspect runs, so a tick arriving while inspect or reject
            // processes events cannot act on the dialog a second time.
            poll.stop();
            shown = true;
            inspect(*dialog);
            dialog->reject();
        });
        poll.start();
        trigger();
        return shown;
    }

    // Prints through the menu command and returns the report's texts.
    QStringList printFromMenu(const QString &caption)
    {
        QStringList texts;
        const bool shown = throughPreview([&] { window->commands()->action(caption)->trigger(); },
                                          [&](ReportPreviewDialog &dialog) { texts = textsOf(dialog.preparedReport()); });
        // The sentinel never equals a real list of tracking numbers, and it makes a failed
        // QCOMPARE show that no preview appeared.
        return shown ? texts : QStringList{u"no preview"_s};
    }

    QTemporaryDir programDir;
    SeededCompany company;
    TFrm_DataModule_Firma registry{SeededCompany::user, SeededCompany::password};
    std::unique_ptr<TFrm_DataModule_Rapor> reports;
    std::unique_ptr<TFRMANAFORM> window; // destroyed before the company it shows
};

// This matches a prefix of the button's text and accepts only a button that has a menu; it returns
// null if none matches.
QToolButton *toolbarButton(const TFRMANAFORM &window, const QString &caption)
{
    for (QToolButton *button : window.findChildren<QToolButton *>()) {
        if (button->text().startsWith(caption) && button->menu())
            return button;
    }
    return nullptr;
}

// Only an exact text match counts; the result is null when the menu has no such entry.
QAction *menuEntry(const QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    // The tab is clicked at the centre of its rectangle rather than set by index, so the tab
    // change goes through the mouse path a user would take.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

} // namespace

class TestReportMenu : public QObject
{
    Q_OBJECT
private slots:
    void reportCommandsAreUsableInMenuAndToolbar();
    void toolbarEntryPrintsTheList();
    void listQueryClosesWithThePreview();
    void dueListFromAnotherTabPrintsTodaysUnpaidNotes();
    void dueListKeepsThePeriodChosenOnItsTab();
    void dueNotesWindowPrintsItsFilteredList();
    void missingTemplateOpensAnEmptyPreviewWithoutMessage();
};

void TestReportMenu::reportCommandsAreUsableInMenuAndToolbar()
{
    ReportWindowFixture fixture;
    const QStringList menu = CommandMap::menuEntries(u"Rapor"_s);
    QToolButton *button = toolbarButton(*fixture.window, u"Rapor"_s);
    QVERIFY(button);
    for (const QString &caption : ReportCommands::captions()) {
        QVERIFY2(menu.contains(caption), qPrintable(caption));
        QVERIFY2(fixture.window->commands()->action(caption)->isEnabled(), qPrintable(caption));
        // The same caption must also be present and enabled in the toolbar button's own menu, not
        // only among the window's commands.
        QAction *entry = menuEntry(button->menu(), caption);
        QVERIFY2(entry && entry->isEnabled(), qPrintable(caption));
    }
    // Their windows are not part of these reports.
    QVERIFY(!fixture.window->commands()->action(u"Günlük Rapor"_s)->isEnabled());
    QVERIFY(!fixture.window->commands()->action(u"Rapor Çıktı Tasarla"_s)->isEnabled());
}

void TestReportMenu::toolbarEntryPrintsTheList()
{
    ReportWindowFixture fixture;
    fixture.writeReport(u"portfoy_listesi.fr3"_s, numbersOf(u"Fr_Rapor"_s));
    QAction *entry = menuEntry(toolbarButton(*fixture.window, u"Rapor"_s)->menu(), u"Portföy Listesi"_s);
    QVERIFY(entry);
    QStringList texts;
    QVERIFY(fixture.throughPreview([&] { entry->trigger(); },
                                   [&](ReportPreviewDialog &dialog) { texts = textsOf(dialog.preparedReport()); }));
    // Fr_Rapor lists the seeded notes A001, A002 and A003 in this order.
    QCOMPARE(texts, (QStringList{u"A001"_s, u"A002"_s, u"A003"_s}));
}

void TestReportMenu::listQueryClosesWithThePreview()
{
    ReportWindowFixture fixture;
    // replace() edits the temporary array in place, so this template prints the debtor name of
    // each Fr_Rapor row instead of its tracking number.
    fixture.writeReport(u"Bakiye_Listesi.fr3"_s, numbersOf(u"Fr_Rapor"_s).replace("TAKIP_NO", "BORCLU"));
    bool openWhileShown = false;
    QStringList texts;
    QVERIFY(fixture.throughPreview([&] { fixture.window->commands()->action(u"Bakiye Listesi"_s)->trigger(); },
                                   [&](ReportPreviewDialog &dialog) {
                                       // Read while the preview is still open; after trigger()
                                       // returns, the same table must be closed.
                                       openWhileShown = fixture.company.module->Tbl_Rapor1.isOpen();
                                       texts = textsOf(dialog.preparedReport());
                                   }));
    QVERIFY(openWhileShown);
    QVERIFY(!fixture.company.module->Tbl_Rapor1.isOpen());
    QCOMPARE(texts, (QStringList{u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s, u"CAN ÖZ"_s}));
}

void TestReportMenu::dueListFromAnotherTabPrintsTodaysUnpaidNotes()
{
    ReportWindowFixture fixture;
    const QDate today = QDate::currentDate();
    // Of the three notes, only BUGUN is both due today and unpaid; BUGUN-ODENDI is paid and DUN
    // fell due yesterday.
    fixture.addNote(u"BUGUN"_s, today, 0);
    fixture.addNote(u"BUGUN-ODENDI"_s, today, 1);
    fixture.addNote(u"DUN"_s, today.addDays(-1), 0);
    fixture.writeReport(u"Vadesi_Gelenler.fr3"_s, numbersOf(u"Fr_Vadesi_Gelen"_s));
    // The lower tabs start on the first tab; printing this report switches them to the second one.
    QCOMPARE(fixture.window->lowerTabs()->currentIndex(), 0);

    QCOMPARE(fixture.printFromMenu(u"Vadesi Gelenler Senetler"_s), QStringList{u"BUGUN"_s});
    QCOMPARE(fixture.window->lowerTabs()->currentIndex(), 1);
}

void TestReportMenu::dueListKeepsThePeriodChosenOnItsTab()
{
    ReportWindowFixture fixture;
    const QDate today = QDate::currentDate();
    // This is the first day of the following month. nextMonth.addMonths(1).addDays(-1) gives the
    // last day of that same month.
    const QDate nextMonth = QDate(today.year(), today.month(), 1).addMonths(1);
    fixture.addNote(u"BUGUN"_s, today, 0);
    // With the next-month period chosen, the paid note is printed too and today's note is left
    // out, unlike the default list.
    fixture.addNote(u"GELECEK-AY-ODENDI"_s, nextMonth, 1);
    fixture.addNote(u"GELECEK-AY-SONU"_s, nextMonth.addMonths(1).addDays(-1), 0);
    fixture.writeReport(u"Vadesi_Gelenler.fr3"_s, numbersOf(u"Fr_Vadesi_Gelen"_s));
    clickTab(fixture.window->lowerTabs(), 1);
    QTRY_COMPARE(fixture.window->lowerTabs()->currentIndex(), 1);
    QToolButton *filter = nullptr;
    // The loop does not break, so the last button captioned "Kayıt Filtrele" is the one kept.
    for (QToolButton *button : fixture.window->dueNotes()->findChildren<QToolButton *>()) {
        if (button->text() == u"Kayıt Filtrele"_s)
            filter = button;
    }
    QVERIFY(filter && filter->menu());
    menuEntry(filter->menu(), u"Vade Tarihi : Bir sonraki ay"_s)->trigger();

    QStringList printed = fixture.printFromMenu(u"Vadesi Gelenler Senetler"_s);
    // Sorted because this test does not check the order in which the report lists the rows.
    printed.sort();
    QCOMPARE(printed, (QStringList{u"GELECEK-AY-ODENDI"_s, u"GELECEK-AY-SONU"_s}));
}

void TestReportMenu::dueNotesWindowPrintsItsFilteredList()
{
    ReportWindowFixture fixture;
    fixture.writeReport(u"Vadesi_Gelenler.fr3"_s, numbersOf(u"Fr_Vadesi_Gelen"_s));
    QStringList printed;
    bool previewShown = false;
    ModalDriver<TFrm_Vadesi_Gelen> dueWindow([&](TFrm_Vadesi_Gelen &window) {
        // The filter entry's object name carries the grid column index of BORCLU, for example
        // "filterEntry3" when BORCLU is column 3.
        const int name = window.grid()->columnOf(u"BORCLU"_s);
        auto *entry = window.grid()->bandView(DataGridColumn::Band::Middle)
                          ->findChild<QLineEdit *>(u"filterEntry%1"_s.arg(name));
        QVERIFY(entry);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_VERIFY(entry->hasFocus());
        // The text goes to whichever widget has focus, which the check above has confirmed is the
        // filter entry.
        QTest::keyClicks(QApplication::focusWidget(), u"AY%"_s);
        // throughPreview is static, so it can be used inside the driver's callback, where it
        // drives the due window's own print button.
        previewShown = ReportWindowFixture::throughPreview(
            [&] { QTest::mouseClick(window.button(u"&Yazdır"_s), Qt::LeftButton); },
            [&](ReportPreviewDialog &dialog) { printed = textsOf(dialog.preparedReport()); });
        QTest::mouseClick(window.button(u"&Kapat"_s), Qt::LeftButton);
    });
    // The due notes window opens modally from this command, and the driver's callback runs while
    // it is shown.
    fixture.window->commands()->action(u"Uyarılar"_s)->trigger();

    QVERIFY(dueWindow.opened && !dueWindow.stayedOpen);
    QVERIFY(previewShown);
    QCOMPARE(printed, QStringList{u"A003"_s});
    // The window's list stays bound after it closed, until a command binds
    // the due list of the main window again.
    QCOMPARE(fixture.reports->binding(u"Fr_Vadesi_Gelen"_s), &fixture.company.module->Ds_Senet_Vade_Liste);
    fixture.writeReport(u"Zarf.fr3"_s, numbersOf(u"Fr_Senet_Tutar"_s));
    // Printing Zarf binds the main window's due list again, as the binding check that follows
    // shows.
    QCOMPARE(fixture.printFromMenu(u"Zarf Yazdır"_s), (QStringList{u"A001"_s, u"A002"_s}));
    QCOMPARE(fixture.reports->binding(u"Fr_Vadesi_Gelen"_s), &fixture.company.module->Ds_Vadesi_Gelen);
}

void TestReportMenu::missingTemplateOpensAnEmptyPreviewWithoutMessage()
{
    ReportWindowFixture fixture;
    ScopedMessageResponder messages;
    int pages = -1;
    // No İhtarname template was written, so this command finds its file missing.
    QVERIFY(fixture.throughPreview([&] { fixture.window->commands()->action(u"İhtarname"_s)->trigger(); },
                                   [&](ReportPreviewDialog &dialog) { pages = int(dialog.preparedReport().pages.size()); }));
    QCOMPARE(pages, 0);
    QVERIFY(messages.requests().isEmpty());
}

QTEST_MAIN(TestReportMenu)
#include "tst_report_menu.moc"
