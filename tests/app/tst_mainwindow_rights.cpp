/*
 * Opens the real main window over a seeded company, once per row, for a user with all rights or
 * with some rights withheld, and checks that every place a command can be reached follows those
 * rights. RightsWindow builds a temporary program folder, the company, a registry and a report
 * module, then hands them to TFRMANAFORM::showAfterLogin; its destructor tears them down and
 * restores full rights and the folder path. Tests inspect menu commands, the notes page strip
 * buttons, grid pop-ups, list export buttons and modal windows driven by ModalDriver. A refused
 * control must be disabled, show the refusal text as its tool tip, and, when clicked anyway, ask
 * nothing, open nothing and leave the committed data unchanged. ScopedMessageResponder and
 * ScopedFileDialogResponder record what was requested so those last points can be asserted.
 */
#include "ModalDriver.h"
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/MainWindowDebtorList.h"
#include "app/MainWindowNotesPage.h"
#include "app/TFRMANAFORM.h"
#include "cards/DebtorCardEditModel.h"
#include "cards/DebtorCardGrid.h"
#include "cards/TFrm_Cari_Kart.h"
#include "data/SessionRights.h"
#include "data/TFrm_DataModule_Firma.h"
#include "data/UserRights.h"
#include "lists/AllNotesTab.h"
#include "lists/DueNotesTab.h"
#include "lists/TFrm_Notlar.h"
#include "lists/TFrm_Vadesi_Gelen.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "register/DebtorCardTab.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedFileDialogResponder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using Right = UserRights::Right;

namespace {

// Every refused command, button and pop-up entry shows this exact text as its tool tip (and
// commands as their status tip), so it is compared by value throughout.
const QString refusal = u"Bu işlem için yetkiniz yok"_s;

UserRights allBut(const QList<Right> &withheld)
{
    // Starting from all rights and clearing each listed one gives all rights for an empty list,
    // and a right listed twice is simply cleared twice.
    UserRights rights = UserRights::all();
    for (const Right right : withheld)
        rights.set(right, false);
    return rights;
}

// The main window as the login hands it over to a user with `rights`, over
// a seeded company (debtor ALİ YILMAZ current, with notes and a collection).
class RightsWindow
{
public:
    explicit RightsWindow(const UserRights &rights)
    {
        // The "Ayarlar" subfolder is made and ProgramFolder pointed at the temporary directory
        // before the report module, which is given the same path, and the window is built last
        // from the company module, reports and registry.
        QDir(programDir.path()).mkpath(u"Ayarlar"_s);
        ProgramFolder::setPath(programDir.path());
        reports = std::make_unique<TFrm_DataModule_Rapor>(*company.module, registry, programDir.path());
        window = TFRMANAFORM::showAfterLogin(*company.module, *reports, registry, rights);
        window->activateWindow();
    }
    ~RightsWindow()
    {
        // The window is reset before the report module so it never outlives the modules it was
        // built on; the registry, company and temporary folder then go in reverse declaration
        // order after this body.
        window.reset();
        reports.reset();
        // Rights and the program folder are process-wide, so they are put back here, otherwise the
        // next fixture would start with this one's reduced rights and folder path.
        SessionRights::grant(UserRights::all());
        ProgramFolder::setPath({});
    }

    QAction *command(const QString &caption) const { return window->commands()->action(caption); }

    // The captions are sorted so two windows can be compared as lists regardless of the order
    // CommandMap keeps its actions in.
    QStringList enabledCommands() const
    {
        QStringList enabled;
        for (const QAction *command : window->commands()->actions()) {
            if (command->isEnabled())
                enabled << command->text();
        }
        enabled.sort();
        return enabled;
    }

    QToolButton *stripButton(const QString &name) const
    {
        // The strip buttons are looked up by object name, which the rows give as their captions,
        // e.g. "Tahsilat Sil"; a name with no match returns null and is reported by the caller.
        return window->notesPage()->findChild<QToolButton *>(name);
    }

    // qobject_cast yields null if upper tab 1 is not a DebtorCardTab, which the tests would then
    // dereference.
    DebtorCardTab *cardsTab() const { return qobject_cast<DebtorCardTab *>(window->upperTabs()->widget(1)); }

    // Right-clicks the grid's first band and returns the pop-up it opened.
    static QMenu *contextMenuOf(DataGrid *grid)
    {
        // The event goes to the viewport of the left band at (10, 10), the widget a real
        // right-click would reach, with its global position mapped from there.
        QWidget *viewport = grid->bandView(DataGridColumn::Band::Left)->viewport();
        const QPoint at(10, 10);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &click);
        // The grid's handler is expected to open a pop-up; the active popup widget is taken as
        // that menu, and null is returned if none opened, which the caller checks.
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Declared first so the folder is created before the company and registry and removed only
    // after them.
    QTemporaryDir programDir;
    SeededCompany company;
    TFrm_DataModule_Firma registry{SeededCompany::user, SeededCompany::password};
    std::unique_ptr<TFrm_DataModule_Rapor> reports;
    std::unique_ptr<TFRMANAFORM> window; // destroyed before the modules it uses
};

QAction *entry(const QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

} // namespace

// The commands of the main window and the windows it opens, for users with
// and without each right.
class TestMainWindowRights : public QObject
{
    Q_OBJECT
private slots:
    void everyRightOffersEveryCommand();
    void refusedCommandsAreDisabledAndSayWhy_data();
    void refusedCommandsAreDisabledAndSayWhy();
    void f7DeletesOnlyWithTheRight_data();
    void f7DeletesOnlyWithTheRight();
    void notesPageOffersNoRefusedCommand_data();
    void notesPageOffersNoRefusedCommand();
    void listExportTakesIncele_data();
    void listExportTakesIncele();
    void cardWindowFollowsTheRights_data();
    void cardWindowFollowsTheRights();
    void printSettingsAreSavedOnlyWithDegistir();
    void dueWindowFollowsTheRights_data();
    void dueWindowFollowsTheRights();
};

void TestMainWindowRights::everyRightOffersEveryCommand()
{
    // With every right granted, no command may carry the refusal tip, and every command except
    // reconnecting must be enabled.
    RightsWindow fixture(UserRights::all());
    for (const QAction *command : fixture.window->commands()->actions()) {
        QVERIFY2(command->toolTip() != refusal, qPrintable(command->text()));
        // Reconnecting is offered only while the connection is lost.
        if (command->text() == u"Yeniden Bağlan"_s)
            continue;
        QVERIFY2(command->isEnabled(), qPrintable(command->text()));
    }
}

void TestMainWindowRights::refusedCommandsAreDisabledAndSayWhy_data()
{
    QTest::addColumn<QList<Right>>("withheld");
    QTest::addColumn<QStringList>("refused");
    // Each row lists the withheld rights and exactly the captions they must refuse; any other
    // caption that goes disabled fails the "nothing else" check in the test.
    QTest::newRow("EKLE") << QList<Right>{Right::Ekle}
                          << QStringList{u"Kayıt Ekle"_s, u"Senet Ekle (Tek Senet)"_s, u"Tekli Senet Ekle"_s,
                                         u"Senet Ekle (Sıralı Senet)"_s, u"Sıralı Senet Ekle"_s,
                                         u"Senet Kopyala"_s, u"Tahsilat Ekle"_s};
    QTest::newRow("DEGISTIR") << QList<Right>{Right::Degistir}
                              << QStringList{u"Kayıt Değiştir"_s, u"Senet Değiştir"_s, u"Tahsilat Değiştir"_s,
                                             u"Senet Ödendi"_s, u"Ödendi"_s, u"Senet Ödenmedi"_s, u"Ödenmedi"_s};
    QTest::newRow("SIL") << QList<Right>{Right::Sil}
                         << QStringList{u"Kayıt Sil"_s, u"Senet Sil"_s, u"Seçili Senedi Sil"_s, u"Senet Sil Tümü"_s,
                                        u"Tümünü Sil"_s, u"Tahsilat Sil"_s};
    QStringList printing;
    // The INCELE row is derived from the current entries of the print and report menus, skipping
    // separators and captions ending in "Tasarla", since those designers are refused under
    // YONETICI instead.
    for (const QString &menu : {u"Senet Yazdır"_s, u"Rapor"_s}) {
        for (const QString &caption : CommandMap::menuEntries(menu)) {
            if (caption != CommandMap::separator && !caption.endsWith(u"Tasarla"_s))
                printing << caption;
        }
    }
    QTest::newRow("INCELE") << QList<Right>{Right::Incele} << printing;
    QTest::newRow("YONETICI") << QList<Right>{Right::Yonetici}
                              << QStringList{u"Şirketim"_s, u"Kullanıcı Tanımları"_s, u"Genel Tanımlar"_s,
                                             u"Yedekle"_s, u"Geri Yükle"_s, u"Senet Çıktı Tasarla"_s,
                                             u"Rapor Çıktı Tasarla"_s, u"İşlem Geçmişi"_s,
                                             u"Borçlu İşlem Geçmişi"_s};
    // Kaydet and Vazgeç settle what an add, change or delete started.
    QTest::newRow("EKLE, DEGISTIR and SIL")
        << QList<Right>{Right::Ekle, Right::Degistir, Right::Sil}
        << QStringList{u"Kayıt Ekle"_s, u"Senet Ekle (Tek Senet)"_s, u"Tekli Senet Ekle"_s,
                       u"Senet Ekle (Sıralı Senet)"_s, u"Sıralı Senet Ekle"_s, u"Senet Kopyala"_s,
                       u"Tahsilat Ekle"_s, u"Kayıt Değiştir"_s, u"Senet Değiştir"_s, u"Tahsilat Değiştir"_s,
                       u"Senet Ödendi"_s, u"Ödendi"_s, u"Senet Ödenmedi"_s, u"Ödenmedi"_s, u"Kayıt Sil"_s,
                       u"Senet Sil"_s, u"Seçili Senedi Sil"_s, u"Senet Sil Tümü"_s, u"Tümünü Sil"_s,
                       u"Tahsilat Sil"_s, u"Kaydet"_s, u"Vazgeç"_s};
}

void TestMainWindowRights::refusedCommandsAreDisabledAndSayWhy()
{
    QFETCH(QList<Right>, withheld);
    QFETCH(QStringList, refused);
    QStringList offered;
    {
        // The full-rights baseline is built and destroyed in its own block, so its destructor's
        // reset of rights and folder path runs before the restricted window sets them, and the two
        // windows never exist together.
        const RightsWindow everything(UserRights::all());
        offered = everything.enabledCommands();
    }
    RightsWindow fixture(allBut(withheld));

    for (const QString &caption : refused) {
        // Every refused caption must exist as a command, be disabled, and show the refusal text in
        // both its tool tip and its status tip.
        const QAction *command = fixture.command(caption);
        QVERIFY2(command, qPrintable(caption));
        QVERIFY2(!command->isEnabled(), qPrintable(caption));
        QCOMPARE(command->toolTip(), refusal);
        QCOMPARE(command->statusTip(), refusal);
    }
    // Nothing else is taken away.
    for (const QString &caption : refused)
        offered.removeAll(caption);
    QCOMPARE(fixture.enabledCommands(), offered);
    // The menus show why a command is refused.
    for (const QAction *menu : fixture.window->menuBar()->actions())
        QVERIFY2(menu->menu()->toolTipsVisible(), qPrintable(menu->text()));
}

void TestMainWindowRights::f7DeletesOnlyWithTheRight_data()
{
    QTest::addColumn<bool>("maySil");
    QTest::newRow("with SIL") << true;
    QTest::newRow("without SIL") << false;
}

void TestMainWindowRights::f7DeletesOnlyWithTheRight()
{
    QFETCH(bool, maySil);
    RightsWindow fixture(maySil ? UserRights::all() : allBut({Right::Sil}));
    // The window must be active before focus is set, or the key clicks below would not reach the
    // debtor list.
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    ScopedMessageResponder messages(QMessageBox::Yes);
    QWidget *list = fixture.window->debtorList()->grid()->bandView(DataGridColumn::Band::Left);
    list->setFocus();

    // F7 goes to whichever widget ended up focused, as a real keypress would, and F2 to the window
    // then saves whatever the delete started.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QTest::keyClick(fixture.window.get(), Qt::Key_F2);

    // With SIL, the single confirmation is answered Yes, SENET_BORCLU drops from 3 to 2 and
    // SENET_TUTAR from 3 to 1. Without SIL, nothing is asked and both stay at 3.
    QCOMPARE(messages.requests().size(), maySil ? 1 : 0);
    QCOMPARE(fixture.company.committedCount(u"SENET_BORCLU"_s), maySil ? 2 : 3);
    QCOMPARE(fixture.company.committedCount(u"SENET_TUTAR"_s), maySil ? 1 : 3);
    QCOMPARE(fixture.command(u"Kayıt Sil"_s)->isEnabled(), maySil);
}

void TestMainWindowRights::notesPageOffersNoRefusedCommand_data()
{
    QTest::addColumn<Right>("withheld");
    // Only "Tahsilat Sil" is listed as a strip button in the SIL row because the two note deletes
    // live in the "Senet Sil" drop-down, which is checked separately.
    QTest::addColumn<QStringList>("buttons");      // strip buttons refused
    QTest::addColumn<QStringList>("noteEntries");  // notes grid pop-up entries refused
    QTest::addColumn<QStringList>("collectionEntries");
    QTest::newRow("SIL") << Right::Sil << QStringList{u"Tahsilat Sil"_s}
                         << QStringList{u"Seçili Senedi Sil"_s, u"Tümünü Sil"_s}
                         << QStringList{u"Tahsilat Sil"_s};
    QTest::newRow("DEGISTIR") << Right::Degistir
                              << QStringList{u"Senet Değiştir"_s, u"Ödendi"_s, u"Ödenmedi"_s, u"Tahsilat Değiştir"_s}
                              << QStringList{u"Senet Değiştir"_s, u"Ödendi"_s, u"Ödenmedi"_s}
                              << QStringList{u"Tahsilat Değiştir"_s};
    QTest::newRow("EKLE") << Right::Ekle << QStringList{u"Senet Kopyala"_s, u"Tahsilat Ekle"_s}
                          << QStringList{u"Tekli Senet Ekle"_s, u"Sıralı Senet Ekle"_s, u"Senet Kopyala"_s}
                          << QStringList{u"Tahsilat Ekle"_s};
}

void TestMainWindowRights::notesPageOffersNoRefusedCommand()
{
    QFETCH(Right, withheld);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, noteEntries);
    QFETCH(QStringList, collectionEntries);
    RightsWindow fixture(allBut({withheld}));
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    ScopedMessageResponder messages(QMessageBox::Yes);
    // The committed note count is taken first so that, after every refused control has been
    // clicked, an unchanged count proves nothing was written.
    const qint64 notes = fixture.company.committedCount(u"SENET_TUTAR"_s);

    for (const QString &name : buttons) {
        QToolButton *button = fixture.stripButton(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(!button->isEnabled(), qPrintable(name));
        QCOMPARE(button->toolTip(), refusal);
        // The button is clicked even though it is disabled, to show a click on a refused control
        // starts no work.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The "Senet Sil" drop-down holds the two deletes.
    QMenu *deletes = fixture.stripButton(u"Senet Sil"_s)->menu();
    for (const QString &caption : {u"Seçili Senedi Sil"_s, u"Tümünü Sil"_s})
        QCOMPARE(entry(deletes, caption)->isEnabled(), withheld != Right::Sil);

    MainWindowNotesPage *page = fixture.window->notesPage();
    const QList<QPair<DataGrid *, QStringList>> grids = {{page->notesGrid(), noteEntries},
                                                         {page->collectionsGrid(), collectionEntries}};
    for (const auto &[grid, refused] : grids) {
        QMenu *popup = RightsWindow::contextMenuOf(grid);
        QVERIFY(popup);
        for (QAction *action : popup->actions()) {
            if (action->isSeparator())
                continue;
            // Each non-separator entry is enabled exactly when it is not refused; refused entries
            // are then clicked at the centre of their own geometry, as a user would.
            QCOMPARE(action->isEnabled(), !refused.contains(action->text()));
            if (refused.contains(action->text())) {
                QCOMPARE(action->toolTip(), refusal);
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
            }
        }
        // Closing the pop-up makes room for the next grid's right-click to open its own active
        // popup.
        popup->close();
    }

    // Nothing asked, nothing opened, nothing written.
    QVERIFY(messages.requests().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    // F2 would commit anything a refused click had started, so pressing it before counting makes
    // the check cover unsaved work too.
    QTest::keyClick(fixture.window.get(), Qt::Key_F2);
    QCOMPARE(fixture.company.committedCount(u"SENET_TUTAR"_s), notes);
    // The sum of ODENDI staying 0 shows no note was marked paid or unpaid through a refused entry.
    QCOMPARE(fixture.company.committed(u"SELECT SUM(ODENDI) FROM SENET_TUTAR"_s).toInt(), 0);
}

void TestMainWindowRights::listExportTakesIncele_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("mayIncele");
    // Four lists, each with and without INCELE, give eight rows.
    for (const QString &list : {u"debtors"_s, u"due"_s, u"all"_s, u"cards"_s}) {
        QTest::newRow(qPrintable(list + u" with INCELE"_s)) << list << true;
        QTest::newRow(qPrintable(list + u" without INCELE"_s)) << list << false;
    }
}

void TestMainWindowRights::listExportTakesIncele()
{
    QFETCH(QString, list);
    QFETCH(bool, mayIncele);
    RightsWindow fixture(mayIncele ? UserRights::all() : allBut({Right::Incele}));
    // The file dialog responder cancels the save dialog, so a permitted export shows up only as
    // one recorded dialog request and writes no file.
    ScopedFileDialogResponder files; // cancels the save dialog
    ScopedMessageResponder messages;
    QAbstractButton *excel = nullptr;
    if (list == u"debtors") {
        for (QPushButton *button : fixture.window->debtorList()->findChildren<QPushButton *>()) {
            // The debtor list's export button is found by its text among the list's push buttons,
            // keeping the last match.
            if (button->text() == u"Excel'e Aktar")
                excel = button;
        }
    } else if (list == u"due") {
        // Each tab is shown before its button is read so the button checked is the one a user
        // could actually click.
        fixture.window->showLowerTab(1);
        excel = fixture.window->dueNotes()->button(u"Excel'e Aktar"_s);
    } else if (list == u"all") {
        fixture.window->showLowerTab(2);
        excel = fixture.window->allNotes()->button(u"Excel'e Aktar"_s);
    } else {
        fixture.window->showUpperTab(1);
        excel = fixture.cardsTab()->button(u"Excel'e Aktar"_s);
    }
    QVERIFY(excel);
    QCOMPARE(excel->isEnabled(), mayIncele);
    QCOMPARE(excel->toolTip() == refusal, !mayIncele);

    QTest::mouseClick(excel, Qt::LeftButton);

    // A refused export must not even reach the save dialog, and neither case may raise a message,
    // since the refusal is shown only through the tool tip.
    QCOMPARE(files.requests().size(), mayIncele ? 1 : 0);
    QVERIFY(messages.requests().isEmpty());
}

void TestMainWindowRights::cardWindowFollowsTheRights_data()
{
    QTest::addColumn<Right>("withheld");
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("SIL") << Right::Sil << QStringList{u"Borçlu Sil"_s, u"Tümünü Sil"_s};
    QTest::newRow("EKLE") << Right::Ekle << QStringList{u"Borçlu Ekle"_s, u"Excel'den Aktar"_s};
    // DEGISTIR refuses no button in the card window; its effect is checked through whether the
    // stored card's cell is editable.
    QTest::newRow("DEGISTIR") << Right::Degistir << QStringList{};
}

void TestMainWindowRights::cardWindowFollowsTheRights()
{
    QFETCH(Right, withheld);
    QFETCH(QStringList, refused);
    RightsWindow fixture(allBut({withheld}));
    // The committed card gives the window one stored row at index 0; the final BORCLU count of 1
    // is that card alone, so nothing added in the window is saved.
    fixture.company.execCommitted(
        u"INSERT INTO BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_BORCLU_ID, 'KART SAHİBİ')"_s);
    ScopedMessageResponder messages(QMessageBox::Yes);
    fixture.window->showUpperTab(1);
    bool storedCardEditable = false;
    bool addedCardEditable = false;
    // ModalDriver runs the lambda once the modal card window is open. Results are copied into the
    // captured flags because a failing QCOMPARE here returns only from the lambda, and they are
    // asserted again after the window closes.
    ModalDriver<TFrm_Cari_Kart> driver([&](TFrm_Cari_Kart &cards) {
        for (const QString &caption : {u"Borçlu Ekle"_s, u"Borçlu Sil"_s, u"Tümünü Sil"_s, u"Excel'den Aktar"_s}) {
            QPushButton *button = cards.button(caption);
            QCOMPARE(button->isEnabled(), !refused.contains(caption));
            QCOMPARE(button->toolTip() == refusal, refused.contains(caption));
            if (refused.contains(caption))
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QVERIFY(messages.requests().isEmpty());
        const DebtorCardEditModel *model = cards.grid()->model();
        const int name = DebtorCardGrid::Borclu;
        // Row 0 is the committed card; its name cell is editable only when DEGISTIR is held.
        storedCardEditable = model->flags(model->index(0, name)).testFlag(Qt::ItemIsEditable);
        // "Borçlu Ekle" is clicked only when enabled. Without EKLE no row is added, rowCount stays
        // 1 and addedCardEditable stays false.
        if (cards.button(u"Borçlu Ekle"_s)->isEnabled())
            QTest::mouseClick(cards.button(u"Borçlu Ekle"_s), Qt::LeftButton);
        addedCardEditable =
            model->rowCount() == 2 && model->flags(model->index(1, name)).testFlag(Qt::ItemIsEditable);
        // "Vazgeç" closes the window and discards the added row, which the committed count of 1
        // confirms.
        QTest::mouseClick(cards.button(u"Vazgeç"_s), Qt::LeftButton);
    });
    QTest::mouseClick(fixture.cardsTab()->button(u"Borçlu Tanımla"_s), Qt::LeftButton);

    QVERIFY(driver.opened);
    QVERIFY(!driver.stayedOpen);
    QCOMPARE(storedCardEditable, withheld != Right::Degistir);
    QCOMPARE(addedCardEditable, withheld != Right::Ekle);
    QCOMPARE(fixture.company.committedCount(u"BORCLU"_s), 1);
}

void TestMainWindowRights::printSettingsAreSavedOnlyWithDegistir()
{
    RightsWindow fixture(allBut({Right::Degistir}));
    ScopedMessageResponder messages;
    // Upper tab 2 holds the print settings; without DEGISTIR its save button and every line edit
    // on it must be disabled, and clicking save must ask nothing.
    fixture.window->showUpperTab(2);
    auto *save = fixture.window->findChild<QPushButton *>(u"senetAyarKaydet"_s);
    QVERIFY(save);
    QVERIFY(!save->isEnabled());
    QCOMPARE(save->toolTip(), refusal);
    for (QWidget *editor : fixture.window->upperTabs()->widget(2)->findChildren<QLineEdit *>())
        QVERIFY(!editor->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(messages.requests().isEmpty());
}

void TestMainWindowRights::dueWindowFollowsTheRights_data()
{
    QTest::addColumn<Right>("withheld");
    QTest::addColumn<bool>("mayPrint");
    QTest::addColumn<bool>("mayChangeRemarks");
    // INCELE blocks printing and export but leaves remarks editable, and DEGISTIR does the
    // reverse.
    QTest::newRow("INCELE") << Right::Incele << false << true;
    QTest::newRow("DEGISTIR") << Right::Degistir << true << false;
}

void TestMainWindowRights::dueWindowFollowsTheRights()
{
    QFETCH(Right, withheld);
    QFETCH(bool, mayPrint);
    QFETCH(bool, mayChangeRemarks);
    RightsWindow fixture(allBut({withheld}));
    // Due today, so the window lists it.
    fixture.company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, "
                                  "ODENDI) VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 3, 'B001', CURRENT_DATE, 10, 0)"_s);
    ScopedMessageResponder messages;
    ScopedFileDialogResponder files;
    bool remarksOpened = false;
    ModalDriver<TFrm_Vadesi_Gelen> due([&](TFrm_Vadesi_Gelen &window) {
        // Both output buttons follow INCELE together; when refused, each is clicked anyway and
        // must request no message and no file dialog.
        for (const QString &caption : {u"&Yazdır"_s, u"Excel'e Aktar"_s}) {
            QPushButton *button = window.button(caption);
            QCOMPARE(button->isEnabled(), mayPrint);
            QCOMPARE(button->toolTip() == refusal, !mayPrint);
            if (!mayPrint)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        // The inner driver is set up before "Notları Düzenle" is clicked, because that click opens
        // another modal window.
        ModalDriver<TFrm_Notlar> remarks([&](TFrm_Notlar &notes) {
            remarksOpened = true;
            QCOMPARE(notes.editor()->isReadOnly(), !mayChangeRemarks);
            QCOMPARE(notes.kaydetButton()->isEnabled(), mayChangeRemarks);
            // Ctrl+End puts the cursor at the end of the text so " EK" is appended; a read-only
            // editor ignores the typing, so nothing ending in "EK" can be saved.
            QTest::keyClick(notes.editor(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(notes.editor(), u" EK"_s);
            QTest::mouseClick(notes.kaydetButton(), Qt::LeftButton);
        });
        QTest::mouseClick(window.button(u"Notları Düzenle"_s), Qt::LeftButton);
        QTest::mouseClick(window.button(u"&Kapat"_s), Qt::LeftButton);
    });
    // Triggering the "Uyarılar" command opens the due-notes window, which the outer driver then
    // works through.
    fixture.command(u"Uyarılar"_s)->trigger();

    QVERIFY(due.opened);
    QVERIFY(remarksOpened);
    QVERIFY(messages.requests().isEmpty());
    QVERIFY(files.requests().isEmpty());
    // The remark typed went to the note the window stood on, or nowhere.
    QCOMPARE(fixture.company.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE NOTLAR LIKE '%EK'"_s).toInt(),
             mayChangeRemarks ? 1 : 0);
}

QTEST_MAIN(TestMainWindowRights)
#include "tst_mainwindow_rights.moc"
