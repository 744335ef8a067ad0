/*
 * Drives the main window end to end over a seeded company database, covering its commands,
 * toolbar, debtor list and panel, editing keys, exit paths, desktop hand-offs and grid layout.
 * MainWindowFixture points ProgramFolder at a temporary folder with an Ayarlar subfolder, then
 * builds the window over the company's data module. On destruction it drops the window before
 * clearing the folder path, and the company, declared after the folder, outlives the window.
 * Dialog questions are captured by ScopedMessageResponder and desktop URLs by UrlRecorder,
 * registered as a QDesktopServices handler, so tests can inspect them instead of showing or
 * opening them. What the window actually stored is read back through the company's committed
 * queries.
 */
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/MainWindowDebtorList.h"
#include "app/MainWindowDebtorPanel.h"
#include "app/MainWindowNotesPage.h"
#include "app/TFRMANAFORM.h"
#include "register/RegisterEditCycle.h"
#include "settings/ProgramFolder.h"
#include "settings/StartupFlags.h"
#include "ui/DatasetTableModel.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/editors/EditorWidget.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUrlQuery>
#include <QWidgetAction>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Records the addresses handed to the desktop instead of opening them.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Every URL handed over, in call order; a test expecting one call checks the size.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by the name "open" given to setUrlHandler, so the name and
    // the slot signature must stay as they are.
    void open(const QUrl &url) { urls += url; }
};

// The main window over a seeded company, with a program folder of its own.
class MainWindowFixture
{
public:
    MainWindowFixture()
    {
        // The Ayarlar folder exists before the window is built; tests that need it missing remove
        // it after construction.
        QDir(programDir.path()).mkdir(u"Ayarlar"_s);
        ProgramFolder::setPath(programDir.path());
        window = std::make_unique<TFRMANAFORM>(*company.module);
    }
    ~MainWindowFixture()
    {
        // Reset by hand so the window goes before the program path is cleared; members are
        // destroyed only after this body.
        window.reset();
        ProgramFolder::setPath({});
    }

    void show()
    {
        window->show();
        // QVERIFY in this helper returns from the helper only, so a failed exposure is recorded
        // but the calling test carries on.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    TFrm_DataModule &data() const { return *company.module; }
    QAction *command(const QString &caption) const { return window->commands()->action(caption); }
    DataGrid *debtorList() const { return window->debtorList()->grid(); }

    // The debtor names in the order the list shows them.
    QStringList shownDebtorNames() const
    {
        // Reads through the sort model, so names come out in displayed order rather than dataset
        // order.
        const QAbstractItemModel *model = debtorList()->sortModel();
        // The column is looked up by field name, so reordering the grid's columns does not break
        // this.
        const int column = debtorList()->columnOf(u"BORCLU"_s);
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, column).data().toString();
        return names;
    }

    QTemporaryDir programDir;
    SeededCompany company;
    std::unique_ptr<TFRMANAFORM> window; // destroyed before the company it shows
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void captionAndTabs();
    void onlyBuiltCommandsAreEnabled();
    void toolbarOrder();
    void dropDownBodyOpensMenuAtTheMouse();
    void debtorPanelRows();
    void debtorListShowsDebtorsByName();
    void selectingDebtorMovesRegister();
    void kayitEkleThroughTheCommand();
    void panelEditSetsChangeFlag();
    void typedValueIsSettledByTheCommand_data();
    void typedValueIsSettledByTheCommand();
    void escapeExitsAfterConfirmation();
    void escapeInTextEntryStaysThere();
    void closeBoxEndsWithoutQuestions();
    void programFolderCommand();
    void mailCommandCarriesSubject();
    void missingSpecialCodeFileIsCreated();
    void specialCodeFileThatCannotBeLoadedIsReported_data();
    void specialCodeFileThatCannotBeLoadedIsReported();
    void identityQueryOpensThePublicPage();
    void creationSetsTurkishFormats();
    void startupFlagsAreReadAtCreation();
    void missingTrainingVideoIsReported();
    void unplacedCommandsAreInNoMenu();
    void everyGridCaptionIsWholeAt1366x768();
    void yenileReadsAgainKeepingTheCurrentDebtor();
};

void TestMainWindow::captionAndTabs()
{
    MainWindowFixture fixture;
    QCOMPARE(fixture.window->windowTitle(), u"Tavus Yazılım - Senet Yazdırma Programı 1.0.6.2"_s);
    const QTabWidget *upper = fixture.window->upperTabs();
    const QTabWidget *lower = fixture.window->lowerTabs();
    // Only the upper strip's count is pinned; the lower one is checked by its first three
    // captions.
    QCOMPARE(upper->count(), 3);
    QCOMPARE(upper->tabText(0), u"Senet Bilgileri"_s);
    QCOMPARE(upper->tabText(1), u"Sık Kullanılan Borçlu Bilgileri"_s);
    QCOMPARE(upper->tabText(2), u"Senet Ayarları"_s);
    QCOMPARE(lower->tabText(0), u"Senet Borçlu  Listesi"_s);
    QCOMPARE(lower->tabText(1), u"Vadesi Gelenler Senetler"_s);
    QCOMPARE(lower->tabText(2), u"Senetlerin Tümü"_s);
    QVERIFY(upper->isTabEnabled(0));
    QVERIFY(lower->isTabEnabled(0));
    QVERIFY(upper->isTabEnabled(1) && upper->isTabEnabled(2));
    QVERIFY(lower->isTabEnabled(1) && lower->isTabEnabled(2));
}

void TestMainWindow::onlyBuiltCommandsAreEnabled()
{
    MainWindowFixture fixture;
    QStringList enabled;
    // Collects every enabled command and sorts both lists, so order does not matter but any extra
    // or missing enabled command fails.
    for (const QAction *command : fixture.window->commands()->actions()) {
        if (command->isEnabled())
            enabled << command->text();
    }
    enabled.sort();
    QStringList expected = {u"Kayıt Ekle"_s, u"Kayıt Değiştir"_s, u"Kayıt Sil"_s,
                            u"Kaydet"_s, u"Vazgeç"_s, u"Programdan Çıkış"_s,
                            u"Tavus Yazılım Web Sayfası"_s, u"Tavus Yazılım'a E-Mail Gönder"_s,
                            u"Programın Çalıştığı Klasör"_s, u"Kimlik Sorgula"_s, u"Eğitim Videosu"_s,
                            u"Senet Ekle (Tek Senet)"_s, u"Tekli Senet Ekle"_s,
                            u"Senet Ekle (Sıralı Senet)"_s, u"Sıralı Senet Ekle"_s,
                            u"Senet Kopyala"_s, u"Senet Değiştir"_s,
                            u"Senet Sil"_s, u"Seçili Senedi Sil"_s, u"Senet Sil Tümü"_s, u"Tümünü Sil"_s,
                            u"Senet Ödendi"_s, u"Ödendi"_s, u"Senet Ödenmedi"_s, u"Ödenmedi"_s,
                            u"Tahsilat Ekle"_s, u"Tahsilat Değiştir"_s, u"Tahsilat Sil"_s, u"Senet Ayarları"_s,
                            u"Ortalama Vade Hesapla"_s, u"Uyarılar"_s,
                            u"Genel Tanımlar"_s, u"İlk Kullanım Bilgisi"_s, u"Tavus Yazılım  Hakkında"_s,
                            u"Yenile"_s};
    expected.sort();
    QCOMPARE(enabled, expected);
}

void TestMainWindow::toolbarOrder()
{
    MainWindowFixture fixture;
    const auto *toolBar = fixture.window->findChild<QToolBar *>(u"mainToolBar"_s);
    QVERIFY(toolBar);
    QStringList items;
    for (QAction *item : toolBar->actions()) {
        // The toolbar is flattened into text: "|" for separators, caption plus " ▾" for drop-down
        // buttons, plain captions for actions, and other widget actions (such as embedded editors)
        // are left out.
        if (item->isSeparator()) {
            items << u"|"_s;
        } else if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(item));
                   button && button->menu()) {
            // Each drop-down must be a split button, whose body and arrow are separate parts.
            QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
            items << button->text() + u" ▾"_s;
        } else if (!qobject_cast<QWidgetAction *>(item)) {
            items << item->text();
        }
    }
    const QStringList expected = {u"Kayıt Ekle"_s, u"Kaydet"_s, u"Vazgeç"_s, u"|"_s,
                                  u"Kayıt Değiştir"_s, u"Kayıt Sil"_s, u"|"_s, u"İşlemler ▾"_s, u"|"_s,
                                  u"Ortalama Vade Hesapla"_s, u"Uyarılar"_s, u"|"_s, u"Senet Yazdır ▾"_s,
                                  u"Rapor ▾"_s, u"|"_s, u"Programdan Çıkış"_s};
    QCOMPARE(items, expected);
    // Compares the action object itself, not only its caption, so the exit button is the
    // registered command.
    QCOMPARE(toolBar->actions().last(), fixture.command(u"Programdan Çıkış"_s));
}

void TestMainWindow::dropDownBodyOpensMenuAtTheMouse()
{
    MainWindowFixture fixture;
    fixture.show();
    auto *button = fixture.window->findChild<QToolButton *>(u"Senet Yazdır"_s);
    QVERIFY(button && button->menu());
    // One third across lands in the body of the split button rather than the arrow, and the cursor
    // is moved there as well so the menu's position follows the mouse.
    const QPoint inBody(button->width() / 3, button->height() / 2);
    QCursor::setPos(button->mapToGlobal(inBody));
    QTest::mouseClick(button, Qt::LeftButton, {}, inBody);
    QTRY_VERIFY(button->menu()->isVisible());
    QCOMPARE(button->menu()->actions().first()->text(), u"Senet A4"_s);
    // Hidden explicitly so the popup does not outlive the fixture's window.
    button->menu()->hide();
}

void TestMainWindow::debtorPanelRows()
{
    QStringList rows;
    // The generic lambda receives itself as self to recurse; rows are listed depth first, headings
    // (empty key) by caption alone and fields as caption=key.
    const auto flatten = [&rows](const QList<VerticalGridRow> &list, auto &self) -> void {
        for (const VerticalGridRow &row : list) {
            rows << (row.key.isEmpty() ? row.caption : row.caption + u"="_s + row.key);
            self(row.children, self);
        }
    };
    flatten(MainWindowDebtorPanel::debtorRows(), flatten);
    const QStringList expected = {
        u"BORÇLU BİLGİLERİ"_s, u"Borçlu Adı=BORCLU"_s, u"Adres=ADRES_1"_s, u"Adres Devamı=ADRES_2"_s,
        u"T.C. Numarası=TC_NO"_s, u"Vergi Dairesi=VERGI_DAIRESI"_s, u"Vergi No=VERGI_NO"_s,
        u"Telefon 1=TELEFON_1"_s, u"Telefon 2=TELEFON_2"_s, u"Telefon 3=TELEFON_3"_s, u"Ek Bilgiler"_s,
        u"Ek Bilgi 1=EK_BILGI_1"_s, u"Ek Bilgi 2=EK_BILGI_2"_s, u"Ek Bilgi 3=EK_BILGI_3"_s,
        u"Ek Bilgi 4=EK_BILGI_4"_s, u"Özel Kod=OZEL_KOD"_s, u"KEFİL 1 BİLGİLERİ"_s, u"Kefil Adı=KEFIL"_s,
        u"Adres=KEFIL_ADRES_1"_s, u"Adres Devamı=KEFIL_ADRES_2"_s, u"T.C. Numarası=KEFIL_TC_NO"_s,
        u"Vergi Dairesi=KEFIL_VD"_s, u"Vergi No=KEFIL_VN"_s, u"Telefon 1=KEFIL_TELEFON_1"_s,
        u"Telefon 2=KEFIL_TELEFON_2"_s, u"KEFİL 2 BİLGİLERİ"_s, u"Kefil Adı=KEFIL2"_s,
        u"Adres=KEFIL2_ADRES_1"_s, u"Adres Devamı=KEFIL2_ADRES_2"_s, u"Vergi Dairesi=KEFIL2_VD"_s,
        u"Vergi No=KEFIL2_VN"_s, u"T.C. Numarası=KEFIL2_TC_NO"_s, u"Telefon 1=KEFIL2_TELEFON_1"_s,
        u"Telefon 2=KEFIL2_TELEFON_2"_s, u"DİĞER BİLGİLER"_s, u"Notlar=NOTLAR"_s};
    QCOMPARE(rows, expected);
}

void TestMainWindow::debtorListShowsDebtorsByName()
{
    MainWindowFixture fixture;
    // Committed through the company's own connection, outside the window, so fullRefresh is needed
    // before the dataset sees a fourth debtor.
    fixture.company.execCommitted(
        u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'ÇAĞRI EREN')"_s);
    fixture.data().Tbl_Senet_Borclu.fullRefresh();
    fixture.show();

    const QStringList expected = {u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s, u"CAN ÖZ"_s, u"ÇAĞRI EREN"_s};
    QCOMPARE(fixture.shownDebtorNames(), expected);
    // Footer value 0 is the row count: the three seeded debtors plus the one inserted above, 4.
    QCOMPARE(fixture.debtorList()->footerValue(0).toInt(), 4);
    // The panel is read-only until an edit starts, and no change is flagged yet.
    QVERIFY(!fixture.window->debtorPanel()->grid()->isEnabled());
    QCOMPARE(fixture.window->editCycle()->Kayit_Degisti(), 0);
}

void TestMainWindow::selectingDebtorMovesRegister()
{
    MainWindowFixture fixture;
    fixture.show();
    DataGrid *list = fixture.debtorList();
    // Row 1 of the name-sorted list is AYŞE DEMİR, the debtor whose ID is 2.
    const QModelIndex ayse = list->sortModel()->index(1, list->columnOf(u"BORCLU"_s));
    list->selectionModel()->setCurrentIndex(ayse, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    QCOMPARE(fixture.data().Tbl_Senet_Borclu.integer(u"ID"_s), 2);
    DataGrid *notes = fixture.window->notesPage()->notesGrid();
    // Selecting her limits the notes grid to her single note, A003, and loads her into the panel.
    QCOMPARE(notes->datasetModel()->rowCount(), 1);
    QCOMPARE(notes->sortModel()->index(0, notes->columnOf(u"TAKIP_NO"_s)).data().toString(), u"A003"_s);
    QCOMPARE(fixture.window->debtorPanel()->grid()->value(u"BORCLU"_s).toString(), u"AYŞE DEMİR"_s);
}

void TestMainWindow::kayitEkleThroughTheCommand()
{
    MainWindowFixture fixture;
    fixture.show();
    // "%" acts as a wildcard here: "CAN%" leaves only CAN ÖZ, hence one record.
    fixture.debtorList()->setFilterText(fixture.debtorList()->columnOf(u"BORCLU"_s), u"CAN%"_s);
    QCOMPARE(fixture.data().Tbl_Senet_Borclu.recordCount(), 1);

    fixture.command(u"Kayıt Ekle"_s)->trigger();

    // 4 is the three seeded debtors plus the new one, which is only possible because adding
    // cleared the filter first.
    QCOMPARE(fixture.data().Tbl_Senet_Borclu.recordCount(), 4); // the filter was cleared
    QCOMPARE(fixture.data().Tbl_Senet_Borclu.state(), fb::Dataset::State::Edit);
    QVERIFY(fixture.window->debtorPanel()->grid()->isEnabled());
    // Adding puts the panel in edit on the name field and brings the first upper tab forward.
    QCOMPARE(fixture.window->debtorPanel()->grid()->currentKey(), u"BORCLU"_s);
    QCOMPARE(fixture.window->upperTabs()->currentIndex(), 0);

    fixture.command(u"Vazgeç"_s)->trigger();
    // Cancelling drops the appended record, back to the three seeded debtors.
    QCOMPARE(fixture.data().Tbl_Senet_Borclu.recordCount(), 3);
    QVERIFY(!fixture.window->debtorPanel()->grid()->isEnabled());
}

void TestMainWindow::panelEditSetsChangeFlag()
{
    MainWindowFixture fixture;
    fixture.show();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    // F6 is the Kayıt Değiştir key (see the data rows below); focus starts wherever the shown
    // window put it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QVERIFY(fixture.window->debtorPanel()->grid()->isEditing());
    // Ctrl+A selects the current name so the typed text replaces it rather than being appended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"ALI YILDIZ"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(fixture.window->editCycle()->Kayit_Degisti(), 1);
    QCOMPARE(fixture.data().Tbl_Senet_Borclu.text(u"BORCLU"_s), u"ALI YILDIZ"_s);
}

// The commands reached by their keys and buttons leave the focus in the
// debtor panel's editor: each settles what is typed there before it runs.
void TestMainWindow::typedValueIsSettledByTheCommand_data()
{
    QTest::addColumn<Qt::Key>("start");
    QTest::addColumn<Qt::Key>("finish"); // Qt::Key_unknown: the toolbar's Kaydet button
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("stored");

    // F5 starts an add, F6 an edit, F2 saves and F3 cancels. Pressing F5 again during an add asks
    // the save question once; the responder answers Yes, so the typed name is stored.
    QTest::newRow("Kayıt Ekle, then F2") << Qt::Key_F5 << Qt::Key_F2 << 0 << 1;
    QTest::newRow("Kayıt Değiştir, then F2") << Qt::Key_F6 << Qt::Key_F2 << 0 << 1;
    QTest::newRow("Kayıt Değiştir, then the toolbar's Kaydet") << Qt::Key_F6 << Qt::Key_unknown << 0 << 1;
    QTest::newRow("Kayıt Ekle, then Kayıt Ekle again") << Qt::Key_F5 << Qt::Key_F5 << 1 << 1;
    QTest::newRow("Kayıt Değiştir, then Vazgeç") << Qt::Key_F6 << Qt::Key_F3 << 0 << 0;
}

void TestMainWindow::typedValueIsSettledByTheCommand()
{
    QFETCH(Qt::Key, start);
    QFETCH(Qt::Key, finish);
    QFETCH(int, questions);
    QFETCH(int, stored);

    MainWindowFixture fixture;
    fixture.show();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    // Answers Yes to any question raised while the commands run.
    ScopedMessageResponder responder(QMessageBox::Yes);

    QTest::keyClick(QApplication::focusWidget(), start);
    VerticalGrid *panel = fixture.window->debtorPanel()->grid();
    QVERIFY(panel->isEditing());
    QCOMPARE(panel->currentKey(), u"BORCLU"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"YAZILAN AD"_s);

    if (finish == Qt::Key_unknown) {
        // The first toolbar found is taken; the window is expected to have only the main one.
        auto *toolBar = fixture.window->findChild<QToolBar *>();
        QWidget *button = toolBar->widgetForAction(fixture.command(u"Kaydet"_s));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QTest::keyClick(QApplication::focusWidget(), finish);
    }

    QCOMPARE(responder.requests().size(), questions);
    if (questions)
        QCOMPARE(responder.requests().at(0).text, u"Yaptığınız değişiklikleri kaydetmek istiyor musunuz?"_s);
    // The name counts only once committed, so 1 means the typed text reached the database and 0
    // that it was dropped.
    QCOMPARE(fixture.company.committed(u"SELECT COUNT(*) FROM SENET_BORCLU WHERE BORCLU = 'YAZILAN AD'"_s).toInt(),
             stored);
}

void TestMainWindow::escapeExitsAfterConfirmation()
{
    MainWindowFixture fixture;
    fixture.show();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    ScopedMessageResponder responder(QMessageBox::Yes);

    // Escape goes to the focused widget, or to the window itself when nothing has focus.
    QTest::keyClick(fixture.window->focusWidget() ? fixture.window->focusWidget() : fixture.window.get(),
                    Qt::Key_Escape);

    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).text, u"Programdan çıkmak istiyor musunuz?"_s);
    QVERIFY(!fixture.window->isVisible());
    QVERIFY(!fixture.data().Database.isOpen());
    // After confirmed exit no note remains marked for printing, unlike the close box below, which
    // leaves two.
    QCOMPARE(fixture.company.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR = 'True'"_s).toInt(), 0);
}

void TestMainWindow::escapeInTextEntryStaysThere()
{
    MainWindowFixture fixture;
    fixture.show();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    DataGrid *list = fixture.debtorList();
    const int name = list->columnOf(u"BORCLU"_s);
    // Focus goes into the list's filter entry, where Escape must stay with the text field.
    list->focusFilter(name);
    auto *entry = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(entry);
    QTest::keyClicks(entry, u"CAN%"_s);
    // The responder is installed after typing, so only a question raised by Escape itself would be
    // recorded.
    ScopedMessageResponder responder(QMessageBox::Yes);

    QTest::keyClick(entry, Qt::Key_Escape);

    QVERIFY(responder.requests().isEmpty());
    QVERIFY(fixture.window->isVisible());
    QVERIFY(fixture.data().Database.isOpen());
}

void TestMainWindow::closeBoxEndsWithoutQuestions()
{
    MainWindowFixture fixture;
    fixture.show();
    // An add is left pending, so the close box meets an unsaved record.
    fixture.command(u"Kayıt Ekle"_s)->trigger();
    ScopedMessageResponder responder(QMessageBox::No);

    fixture.window->close();

    QVERIFY(responder.requests().isEmpty());
    QVERIFY(!fixture.data().Database.isOpen());
    // Neither confirmed nor dropped: the connection's close commits it; the
    // print selection stays as it was.
    QCOMPARE(fixture.company.committedCount(u"SENET_BORCLU"_s), 4);
    QCOMPARE(fixture.company.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR = 'True'"_s).toInt(), 2);
}

void TestMainWindow::programFolderCommand()
{
    MainWindowFixture fixture;
    UrlRecorder recorder;
    // File URLs go to the recorder, and the handler is removed right after the trigger so later
    // tests cannot reach the destroyed recorder.
    QDesktopServices::setUrlHandler(u"file"_s, &recorder, "open");
    ScopedMessageResponder responder;

    fixture.command(u"Programın Çalıştığı Klasör"_s)->trigger();
    QDesktopServices::unsetUrlHandler(u"file"_s);

    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).caption, u"Bilgi"_s);
    QCOMPARE(responder.requests().at(0).icon, QMessageBox::Information);
    // The message shows the folder in native separators, while the URL is built from the plain
    // local path.
    QCOMPARE(responder.requests().at(0).text,
             u"Programın Çalıştığı Klasör :\n"_s + QDir::toNativeSeparators(fixture.programDir.path()));
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(fixture.programDir.path())});
}

void TestMainWindow::mailCommandCarriesSubject()
{
    MainWindowFixture fixture;
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(u"mailto"_s, &recorder, "open");
    fixture.command(u"Tavus Yazılım'a E-Mail Gönder"_s)->trigger();
    QDesktopServices::unsetUrlHandler(u"mailto"_s);

    QCOMPARE(recorder.urls.size(), 1);
    // The subject is decoded fully before comparing; the body must be empty or absent.
    QCOMPARE(QUrlQuery(recorder.urls.at(0)).queryItemValue(u"subject"_s, QUrl::FullyDecoded),
             u"Tavus Zorazad Senet Programi Hakkinda..."_s);
    QVERIFY(QUrlQuery(recorder.urls.at(0)).queryItemValue(u"body"_s).isEmpty());
}

void TestMainWindow::missingSpecialCodeFileIsCreated()
{
    MainWindowFixture fixture;
    // The special-code file lives under Ayarlar; it is absent after construction and appears only
    // once the window is shown.
    QFile codes(fixture.programDir.filePath(u"Ayarlar/Ozel_Kod.ini"_s));
    QVERIFY(!codes.exists());
    fixture.show();
    QVERIFY(codes.exists());
    // A newly created file yields no codes, so the field offers no items.
    QVERIFY(fixture.window->debtorPanel()->grid()->rowItems(u"OZEL_KOD"_s).isEmpty());
}

void TestMainWindow::specialCodeFileThatCannotBeLoadedIsReported_data()
{
    QTest::addColumn<bool>("folderMissing"); // else the file is there but unreadable

    QTest::newRow("settings folder missing") << true;
    QTest::newRow("file unreadable") << false;
}

void TestMainWindow::specialCodeFileThatCannotBeLoadedIsReported()
{
    QFETCH(bool, folderMissing);
    MainWindowFixture fixture;
    const QString fileName = fixture.programDir.filePath(u"Ayarlar/Ozel_Kod.ini"_s);
    QFile codes(fileName);
    if (folderMissing) {
        // Two ways to fail: with Ayarlar gone the file cannot be created, and with all permissions
        // removed it cannot be read.
        QVERIFY(QDir(fixture.programDir.filePath(u"Ayarlar"_s)).removeRecursively());
    } else {
        QVERIFY(codes.open(QIODevice::WriteOnly));
        codes.write("KOD1\n");
        codes.close();
        QVERIFY(codes.setPermissions({}));
        // Some users, such as root, read files whatever their permissions say; the case cannot be
        // produced then, so it is skipped.
        if (codes.open(QIODevice::ReadOnly))
            QSKIP("This user reads files whatever their permissions say.");
    }
    // What the system says about the file, as the window must pass it on.
    QFile probe(fileName);
    // The probe repeats the failing operation, writing for a missing folder and reading for a
    // locked file, so its errorString is exactly the text the window must report.
    QVERIFY(!probe.open(folderMissing ? QIODevice::WriteOnly : QIODevice::ReadOnly));

    ScopedMessageResponder responder;
    fixture.show();
    QCOMPARE(responder.requests().size(), 1);
    const MessageRequest &request = responder.requests().first();
    QCOMPARE(request.text, u"Özel kod listesi \"%1\" okunamadı ya da oluşturulamadı:\n%2"_s.arg(
                               QDir::toNativeSeparators(fileName), probe.errorString()));
    QCOMPARE(request.icon, QMessageBox::Critical);
    // The window still opens the register, and the field still takes typed codes.
    QVERIFY(fixture.data().Tbl_Senet_Borclu.isOpen());
    QVERIFY(fixture.window->debtorPanel()->grid()->rowItems(u"OZEL_KOD"_s).isEmpty());
    // A missing folder is not recreated by the window, so the file exists only in the unreadable
    // case.
    QCOMPARE(QFileInfo::exists(fileName), !folderMissing);
    // Permissions are restored so QTemporaryDir can delete the file afterwards.
    codes.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

void TestMainWindow::creationSetsTurkishFormats()
{
    // The default locale is reset to C first, so the Turkish formats checked below can only come
    // from building the window.
    QLocale::setDefault(QLocale::c());
    MainWindowFixture fixture;
    const QLocale locale;
    // Turkish grouping and decimal marks: 1234567.5 with two decimals prints as "1.234.567,50",
    // and "1.250,5" parses back to 1250.5.
    QCOMPARE(locale.toString(1234567.5, 'f', 2), u"1.234.567,50"_s);
    QCOMPARE(locale.toDouble(u"1.250,5"_s), 1250.5);
    QCOMPARE(locale.monthName(3), u"Mart"_s);
}

void TestMainWindow::startupFlagsAreReadAtCreation()
{
    QTemporaryDir programDir;
    QDir(programDir.path()).mkdir(u"Ayarlar"_s);
    ProgramFolder::setPath(programDir.path());
    // Built without MainWindowFixture so the flag can be written before the window exists; the
    // path is cleared by hand at the end.
    const StartupFlags flags;
    flags.setOpensAtStart(StartupFlags::Window::DueNotes, true);
    SeededCompany company;
    TFRMANAFORM window(*company.module);
    // Changing the flags after construction must not show through: DueNotes still reads "True" and
    // FirstUse reads empty.
    flags.setOpensAtStart(StartupFlags::Window::DueNotes, false);
    flags.setOpensAtStart(StartupFlags::Window::FirstUse, true);
    QCOMPARE(window.startupFlagText(StartupFlags::Window::DueNotes), u"True"_s);
    QCOMPARE(window.startupFlagText(StartupFlags::Window::FirstUse), QString());
    ProgramFolder::setPath({});
}

void TestMainWindow::identityQueryOpensThePublicPage()
{
    MainWindowFixture fixture;
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(u"https"_s, &recorder, "open");
    fixture.command(u"Kimlik Sorgula"_s)->trigger();
    QDesktopServices::unsetUrlHandler(u"https"_s);
    QCOMPARE(recorder.urls.size(), 1);
    // Only the host is checked; the path and query of the page are left free.
    QCOMPARE(recorder.urls.at(0).host(), u"tckimlik.nvi.gov.tr"_s);
}

void TestMainWindow::missingTrainingVideoIsReported()
{
    MainWindowFixture fixture;
    ScopedMessageResponder responder;
    fixture.command(u"Eğitim Videosu"_s)->trigger();
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
    // Only the end of the warning is fixed: the missing file's native path in the program folder.
    QVERIFY(responder.requests().at(0).text.endsWith(
        QDir::toNativeSeparators(fixture.programDir.filePath(u"Tanitim.EXE"_s))));
}

void TestMainWindow::unplacedCommandsAreInNoMenu()
{
    MainWindowFixture fixture;
    // Every menu under the window is searched, and a failure names the menu that holds the
    // command.
    for (QMenu *menu : fixture.window->findChildren<QMenu *>()) {
        for (const QAction *item : menu->actions())
            QVERIFY2(item->text() != u"Kimlik Sorgula"_s && item->text() != u"Eğitim Videosu"_s,
                     qPrintable(menu->title()));
    }
}

void TestMainWindow::everyGridCaptionIsWholeAt1366x768()
{
    MainWindowFixture fixture;
    // Fixed at 1366x768 so column widths are measured at that size.
    fixture.window->setFixedSize(1366, 768);
    fixture.show();
    QStringList checked;
    QTabWidget *upper = fixture.window->upperTabs();
    for (int tab = 0; tab < upper->count(); ++tab) {
        // Each upper tab is brought forward in turn and events are processed so the layouts
        // settle; each grid is checked once, when first seen visible, by object name.
        upper->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        for (DataGrid *grid : fixture.window->findChildren<DataGrid *>()) {
            if (!grid->isVisible() || checked.contains(grid->objectName()))
                continue;
            checked << grid->objectName();
            for (const auto band : {DataGridColumn::Band::Left, DataGridColumn::Band::Middle,
                                    DataGridColumn::Band::Right}) {
                const QTableView *view = grid->bandView(band);
                const QHeaderView *header = view->horizontalHeader();
                // The grids set their captions in semi-bold, 6 pixels either side.
                QFont captionFont = header->font();
                captionFont.setWeight(QFont::DemiBold);
                for (int column = 0; column < header->count(); ++column) {
                    const QString caption = view->model()->headerData(column, Qt::Horizontal).toString();
                    if (view->isColumnHidden(column) || caption.trimmed().isEmpty())
                        continue;
                    // Text width plus 12 pixels of padding: a caption 80 pixels wide needs a
                    // section of at least 92.
                    const int needed = QFontMetrics(captionFont).horizontalAdvance(caption) + 12;
                    QVERIFY2(header->sectionSize(column) >= needed,
                             qPrintable(u"%1 \"%2\": %3 < %4"_s.arg(grid->objectName(), caption)
                                            .arg(header->sectionSize(column))
                                            .arg(needed)));
                }
            }
        }
    }
    // Guards against a grid that was never shown on any tab and so never checked.
    for (const QString &grid : {u"notesGrid"_s, u"collectionsGrid"_s, u"debtorList"_s, u"cardList"_s})
        QVERIFY2(checked.contains(grid), qPrintable(grid + u" was not shown"_s));

    upper->setCurrentIndex(0);
    // When SENET_UI_SCREENSHOTS names a folder, the window at this size is saved there as a PNG.
    const QString folder = qEnvironmentVariable("SENET_UI_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(fixture.window->grab().save(folder + u"/mainwindow-1366x768.png"_s));
}

void TestMainWindow::yenileReadsAgainKeepingTheCurrentDebtor()
{
    MainWindowFixture fixture;
    fixture.show();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    fb::Dataset &debtors = fixture.data().Tbl_Senet_Borclu;
    // AYŞE DEMİR, ID 2, is made current before the outside inserts.
    QVERIFY(debtors.locate(u"BORCLU"_s, u"AYŞE DEMİR"_s));
    // Another desk's work, committed through a connection of its own. No
    // event is let in before the key: only the command reads it.
    fixture.company.execCommitted(
        u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'BARIŞ EROL')"_s);
    fixture.company.execCommitted(
        u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) VALUES "
        "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 2, 'A004', '2024-06-01', 300.00, 0)"_s);
    // Without an event loop turn the list has not seen the new debtor; only F9 (Yenile) reads it.
    QCOMPARE(fixture.shownDebtorNames(), (QStringList{u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s, u"CAN ÖZ"_s}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(fixture.shownDebtorNames(),
             (QStringList{u"ALİ YILMAZ"_s, u"AYŞE DEMİR"_s, u"BARIŞ EROL"_s, u"CAN ÖZ"_s}));
    // The reread keeps AYŞE DEMİR current even though BARIŞ EROL now sorts before her.
    QCOMPARE(debtors.text(u"BORCLU"_s), u"AYŞE DEMİR"_s);
    // The A004 row inserted above belongs to debtor 2, the current one, so this count of 2 checks
    // that her rows were read again as well.
    QCOMPARE(fixture.data().Tbl_Senet_Tutar.recordCount(), 2);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
