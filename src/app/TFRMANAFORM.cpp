/*
 * Builds and runs the register's main window: the debtor panel on the left, with two stacks of
 * tabs on the right. Every menu entry, tool bar button and shortcut goes through one command map,
 * whose captions are bound here to the edit cycle, the note and collection commands, and the admin
 * and help windows. The constructor builds everything that needs only the company data.
 * showAfterLogin grants the rights, adds the print, report and registry commands, shows the window
 * and opens the startup windows. The datasets open on the first show event. m_registerClosed keeps
 * closeEvent and endWithoutQuestions from closing the database after the other or after
 * exitProgram.
 */
#include "TFRMANAFORM.h"

#include "CapsLock.h"
#include "CommandMap.h"
#include "ConnectionRecovery.h"
#include "MainWindowDebtorList.h"
#include "MainWindowDebtorPanel.h"
#include "MainWindowEscapeGuard.h"
#include "MainWindowHelpCommands.h"
#include "MainWindowNotesPage.h"
#include "MainWindowTabLook.h"
#include "MainWindowToolBar.h"
#include "NotePrintMenu.h"
#include "ReportMenu.h"
#include "ReportWindowsMenu.h"
#include "cards/TFrm_Cari_Kart.h"
#include "MakerContact.h"
#include "admin/BackupCommand.h"
#include "admin/BackupSubjects.h"
#include "admin/RestoreCommand.h"
#include "admin/TFRMHAKKINDA.h"
#include "admin/TFrm_Firma_Tanimlari.h"
#include "admin/TFrm_Islem_Gecmisi.h"
#include "admin/TFrm_Kullanici.h"
#include "admin/TFrm_Kullanim.h"
#include "admin/TFrm_Tanimlar.h"
#include "data/DeskRefresh.h"
#include "data/SessionRights.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "lists/AllNotesTab.h"
#include "lists/DueNotesTab.h"
#include "lists/TFrm_Ortalama_Vade.h"
#include "lists/TFrm_Vadesi_Gelen.h"
#include "register/CollectionCommands.h"
#include "register/DebtorCardTab.h"
#include "register/NoteCommands.h"
#include "register/RegisterEditCycle.h"
#include "register/SenetAyarlariTab.h"
#include "register/TFrm_Taksit_Giris.h"
#include "settings/FlagText.h"
#include "settings/RegionalFormat.h"
#include "ui/ConnectionLossText.h"
#include "ui/MessageService.h"
#include "ui/grid/DataGrid.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QStringList aboutDetails()
{
    // The about window's lines: the program title, its version, then the maker's contact details,
    // each after its label.
    return {u"Tavus Senet Yazdırma Programı"_s,
            u"Sürüm : 1.0.6"_s,
            MakerContact::name(),
            u"Telefon : "_s + MakerContact::phone(),
            u"Gsm : "_s + MakerContact::mobile(),
            u"Web : "_s + MakerContact::webAddress(),
            u"E-Mail : "_s + MakerContact::mailAddress()};
}

} // namespace

TFRMANAFORM::TFRMANAFORM(TFrm_DataModule &data, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_data(data)
    , m_commands(new CommandMap(this))
    , m_cycle(new RegisterEditCycle(data, this, this))
    , m_noteCommands(new NoteCommands(data, *m_cycle, this, this))
    , m_collectionCommands(new CollectionCommands(data, *m_cycle, this, this))
    , m_deskRefresh(new DeskRefresh(data, this))
{
    RegionalFormat::applyToProgram();
    setWindowTitle(caption);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The menu bar and the tool bar are filled from the same map, so either one reaches the
    // handler bound later in connectCommands.
    m_commands->fillMenuBar(menuBar());
    addToolBar(new MainWindowToolBar(*m_commands, this));
    // The shortcuts work wherever the focus is inside the window.
    addActions(m_commands->actions());
    new MainWindowEscapeGuard(this);
    // createBody must run before the tab look, which needs m_upperTabs and m_lowerTabs. It must
    // also run before the connect calls, which use m_notesPage and m_debtorPanel.
    setCentralWidget(createBody());
    MainWindowTabLook::apply(m_upperTabs);
    MainWindowTabLook::apply(m_lowerTabs);
    connectCommands();
    connectEditCycle();
    connectDeskRefresh();
    // The windows that follow the login are chosen as the flags stood now.
    const StartupFlags flags;
    // The due-notes flag comes first and the first-use flag second; startupFlagText picks its
    // entry by that order.
    m_startupFlagTexts = {flags.text(StartupFlags::Window::DueNotes), flags.text(StartupFlags::Window::FirstUse)};
    // Entries are typed in capitals unless the user switches it off.
    CapsLock::switchOn();
    placeOverWorkArea();
}

TFRMANAFORM::~TFRMANAFORM() = default;

std::unique_ptr<TFRMANAFORM> TFRMANAFORM::showAfterLogin(TFrm_DataModule &data, TFrm_DataModule_Rapor &reports,
                                                         TFrm_DataModule_Firma &registry,
                                                         const UserRights &rights)
{
    // Every window of the run, this one first, asks the session.
    SessionRights::grant(rights);
    // Rights are granted before construction, so the window's constructor and every child window
    // it builds already see them.
    auto window = std::make_unique<TFRMANAFORM>(data);
    window->connectNotePrinting(reports);
    window->connectReports(reports);
    window->connectRegistry(registry);
    // show() triggers openRegister through showEvent, so the datasets are open before the startup
    // windows appear over the main window. The caller owns the returned window.
    window->show();
    window->showStartupWindows();
    return window;
}

void TFRMANAFORM::connectNotePrinting(TFrm_DataModule_Rapor &reports)
{
    // Both menus work on the same reports module, each with its own preview.
    m_notePrintMenu = std::make_unique<NotePrintMenu>(*m_commands, reports, this);
    m_reportWindowsMenu = std::make_unique<ReportWindowsMenu>(*m_commands, reports, this);
}

void TFRMANAFORM::connectReports(TFrm_DataModule_Rapor &reports)
{
    // Index 1 is "Vadesi Gelenler Senetler" in the order createLowerTabs adds the tabs.
    m_reportMenu = std::make_unique<ReportMenu>(*m_commands, reports, this, [this] { showLowerTab(1); });
}

void TFRMANAFORM::connectRegistry(TFrm_DataModule_Firma &registry)
{
    // `registry` is captured by reference, so it must outlive every command bound here.
    m_commands->connectCommand(u"Şirketim"_s, [this, &registry] { TFrm_Firma_Tanimlari::openFor(registry, this); });
    m_commands->connectCommand(u"Kullanıcı Tanımları"_s,
                               [this, &registry] { TFrm_Kullanici::openFor(registry, this); });
    m_backupSubjects = std::make_unique<BackupSubjects>(m_data, registry);
    // Backup and restore both first settle unsaved register edits through the edit cycle. Restore
    // also gets showRestoredCompany to reopen the register afterwards.
    const auto settleRegister = [this] { return m_cycle->resolvePendingChanges(); };
    m_backupCommand = std::make_unique<BackupCommand>(*m_backupSubjects, this, settleRegister);
    m_restoreCommand = std::make_unique<RestoreCommand>(
        *m_backupSubjects, this, RestoreCommand::Hooks{settleRegister, [this] { showRestoredCompany(); }});
    m_commands->connectCommand(u"Yedekle"_s, [this] { m_backupCommand->run(); });
    m_commands->connectCommand(u"Geri Yükle"_s, [this] { m_restoreCommand->run(); });
    m_commands->connectCommand(u"İşlem Geçmişi"_s,
                               [this, &registry] { TFrm_Islem_Gecmisi::openFor(m_data, registry, this); });
    m_commands->connectCommand(u"Borçlu İşlem Geçmişi"_s, [this, &registry] { openDebtorHistory(registry); });
}

void TFRMANAFORM::openDebtorHistory(TFrm_DataModule_Firma &registry)
{
    const fb::Dataset &debtors = m_data.Tbl_Senet_Borclu;
    // A negative current row means no debtor is selected, for example in an empty list. A warning
    // then replaces the history window. Otherwise the window opens for the current row's ID and
    // BORCLU values.
    if (debtors.currentRow() < 0) {
        MessageService::show(this, u"İşlem geçmişi gösterilecek borçlu bulunamadı !"_s, u"Uyarı"_s,
                             QMessageBox::Warning);
        return;
    }
    TFrm_Islem_Gecmisi::openFor(m_data, registry, this,
                                TFrm_Islem_Gecmisi::Debtor{debtors.value(u"ID"_s).toInt(), debtors.text(u"BORCLU"_s)});
}

QString TFRMANAFORM::startupFlagText(StartupFlags::Window window) const
{
    // Any value other than DueNotes reads the second entry, the first-use flag.
    return window == StartupFlags::Window::DueNotes ? m_startupFlagTexts.first : m_startupFlagTexts.second;
}

void TFRMANAFORM::showStartupWindows()
{
    if (FlagText::isOn(startupFlagText(StartupFlags::Window::DueNotes)))
        openDueNotesWindow();
    if (FlagText::isOn(startupFlagText(StartupFlags::Window::FirstUse)))
        openFirstUseWindow();
}

void TFRMANAFORM::showUpperTab(int index)
{
    m_upperTabs->setCurrentIndex(index);
}

void TFRMANAFORM::showLowerTab(int index)
{
    m_lowerTabs->setCurrentIndex(index);
}

void TFRMANAFORM::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A show event also comes after restoring from minimized; m_shown limits openRegister to the
    // first one.
    if (m_shown)
        return;
    m_shown = true;
    openRegister();
}

void TFRMANAFORM::closeEvent(QCloseEvent *event)
{
    // The close box leaves without questions; the connection's close still
    // commits whatever is open.
    if (!m_registerClosed) {
        try {
            m_data.closeDatabase();
        } catch (const fb::Error &error) {
            // A lost connection gets its own exit text; any other database error shows its
            // message. The window closes either way.
            const bool lost = error.isConnectionLost();
            MessageService::show(this, lost ? ConnectionLossText::atExit(error) : error.message(),
                                 QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
        }
        m_registerClosed = true;
    }
    // The close is always accepted, even after a failed database close.
    event->accept();
}

QWidget *TFRMANAFORM::createBody()
{
    m_debtorPanel = new MainWindowDebtorPanel(&m_data.Ds_Senet_Borclu, this);
    m_debtorPanel->showHistoryCommand(m_commands->action(u"Borçlu İşlem Geçmişi"_s));

    auto *right = new QSplitter(Qt::Vertical, this);
    right->setChildrenCollapsible(false);
    right->addWidget(createUpperTabs());
    right->addWidget(createLowerTabs());
    // Stretch factor 1 gives extra height to the lower tabs and extra width to the right side. The
    // setSizes values are starting sizes. Because children cannot collapse, neither part can be
    // dragged away.
    right->setStretchFactor(1, 1);
    right->setSizes({340, 400});

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_debtorPanel);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 1000});

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(splitter);
    return body;
}

QTabWidget *TFRMANAFORM::createUpperTabs()
{
    m_upperTabs = new QTabWidget(this);
    m_upperTabs->setObjectName(u"upperTabs"_s);
    m_notesPage = new MainWindowNotesPage(m_data, *m_commands, m_upperTabs);
    // Upper tab order matters: 0 is notes, 1 is debtor cards, 2 is "Senet Ayarları", which
    // showUpperTab(2) relies on.
    m_upperTabs->addTab(m_notesPage, u"Senet Bilgileri"_s);
    auto *cards = new DebtorCardTab(m_data, m_upperTabs);
    connect(cards, &DebtorCardTab::upperTabRequested, this, &TFRMANAFORM::showUpperTab);
    connect(cards, &DebtorCardTab::cardDefinitionRequested, this,
            [this] { TFrm_Cari_Kart::openFor(m_data, TFrm_Cari_Kart::Mode::Definition, this); });
    // The debtor cards tab and the three lower lists all share the one save dialog object owned by
    // the window.
    cards->shareSaveDialog(&m_listSaveDialog);
    m_upperTabs->addTab(cards, u"Sık Kullanılan Borçlu Bilgileri"_s);
    auto *printSettings = new SenetAyarlariTab(m_data, *m_cycle, m_upperTabs);
    connect(printSettings, &SenetAyarlariTab::upperTabRequested, this, &TFRMANAFORM::showUpperTab);
    m_upperTabs->addTab(printSettings, u"Senet Ayarları"_s);
    return m_upperTabs;
}

QTabWidget *TFRMANAFORM::createLowerTabs()
{
    m_lowerTabs = new QTabWidget(this);
    m_lowerTabs->setObjectName(u"lowerTabs"_s);
    m_debtorList = new MainWindowDebtorList(&m_data.Ds_Senet_Borclu, m_lowerTabs);
    m_lowerTabs->addTab(m_debtorList, u"Senet Borçlu  Listesi"_s);
    m_dueNotes = new DueNotesTab(&m_data.Ds_Vadesi_Gelen, m_lowerTabs);
    m_lowerTabs->addTab(m_dueNotes, u"Vadesi Gelenler Senetler"_s);
    m_allNotes = new AllNotesTab(&m_data.Ds_Tum_Senetler, m_lowerTabs);
    m_lowerTabs->addTab(m_allNotes, u"Senetlerin Tümü"_s);
    connect(m_dueNotes, &DueNotesTab::showRequested, this, [this] { showLowerTab(1); });
    m_debtorList->shareSaveDialog(&m_listSaveDialog);
    m_dueNotes->shareSaveDialog(&m_listSaveDialog);
    m_allNotes->shareSaveDialog(&m_listSaveDialog);
    // Only the due and all-notes tabs are wired here. Choosing a row in either makes that debtor
    // current through makeDebtorCurrent.
    for (NoteListTab *list : {static_cast<NoteListTab *>(m_dueNotes), static_cast<NoteListTab *>(m_allNotes)})
        connect(list, &NoteListTab::debtorChosen, this, &TFRMANAFORM::makeDebtorCurrent);
    connect(m_lowerTabs, &QTabWidget::currentChanged, this, &TFRMANAFORM::visitLowerTab);
    return m_lowerTabs;
}

void TFRMANAFORM::visitLowerTab(int index)
{
    // A tab that is not a NoteListTab is skipped; a note list reloads through visit().
    if (auto *list = qobject_cast<NoteListTab *>(m_lowerTabs->widget(index)))
        list->visit();
}

void TFRMANAFORM::makeDebtorCurrent(const QVariant &debtorId)
{
    // Leaving the current debtor posts what is being typed into it.
    try {
        // locate moves Tbl_Senet_Borclu's cursor. On a database error the message is shown, and
        // the current debtor stays as it was.
        m_data.Tbl_Senet_Borclu.locate(u"ID"_s, debtorId);
    } catch (const fb::Error &error) {
        MessageService::show(this, error.message(), QGuiApplication::applicationDisplayName(),
                             QMessageBox::Critical);
    }
}

void TFRMANAFORM::connectCommands()
{
    m_commands->connectCommand(u"Kayıt Ekle"_s, [this] { m_cycle->kayitEkle(); });
    m_commands->connectCommand(u"Kayıt Değiştir"_s, [this] { m_cycle->kayitDegistir(); });
    m_commands->connectCommand(u"Kayıt Sil"_s, [this] { m_cycle->kayitSil(); });
    m_commands->connectCommand(u"Kaydet"_s, [this] { m_cycle->kaydet(); });
    m_commands->connectCommand(u"Vazgeç"_s, [this] { m_cycle->vazgec(); }, CommandMap::Typing::Drop);
    m_commands->connectCommand(u"Tekli Senet Ekle"_s, [this] { m_noteCommands->tekliSenetEkle(); });
    m_commands->connectCommand(u"Senet Kopyala"_s, [this] { m_noteCommands->senetKopyala(); });
    m_commands->connectCommand(u"Senet Değiştir"_s, [this] { m_noteCommands->senetDegistir(); });
    m_commands->connectCommand(u"Seçili Senedi Sil"_s, [this] { m_noteCommands->seciliSenediSil(); });
    m_commands->connectCommand(u"Tümünü Sil"_s, [this] { m_noteCommands->tumunuSil(); });
    m_commands->connectCommand(u"Ödendi"_s, [this] { m_noteCommands->odendi(); });
    m_commands->connectCommand(u"Ödenmedi"_s, [this] { m_noteCommands->odenmedi(); });
    m_commands->connectCommand(u"Tahsilat Ekle"_s, [this] { m_collectionCommands->tahsilatEkle(); });
    m_commands->connectCommand(u"Tahsilat Değiştir"_s, [this] { m_collectionCommands->tahsilatDegistir(); });
    m_commands->connectCommand(u"Tahsilat Sil"_s, [this] { m_collectionCommands->tahsilatSil(); });
    connect(m_notesPage, &MainWindowNotesPage::selectAllForPrintToggled, m_noteCommands,
            &NoteCommands::yazdirTumunuSecBirak);
    // Ticking a check cell marks the register as changed with 1; openRegister sets this back to 0.
    connect(m_notesPage->notesGrid(), &DataGrid::checkCellToggled, this, [this] { m_cycle->setKayit_Degisti(1); });
    connect(m_noteCommands, &NoteCommands::notesGridFocusRequested, m_notesPage, &MainWindowNotesPage::focusNotesGrid);
    connect(m_collectionCommands, &CollectionCommands::collectionsGridFocusRequested, m_notesPage,
            &MainWindowNotesPage::focusCollectionsGrid);
    m_commands->connectCommand(u"Senet Ekle (Sıralı Senet)"_s,
                               [this] { TFrm_Taksit_Giris::openFor(m_data, this); });
    m_commands->connectCommand(u"Senet Ayarları"_s, [this] { showUpperTab(2); });
    m_commands->connectCommand(u"Ortalama Vade Hesapla"_s, [this] { TFrm_Ortalama_Vade::openFor(this); });
    m_commands->connectCommand(u"Uyarılar"_s, [this] { openDueNotesWindow(); });
    m_commands->connectCommand(u"Programdan Çıkış"_s, [this] { exitProgram(); });
    // The lambda reads m_recovery only when it runs, so creating m_recovery on the next line is in
    // time. Recovery is handed the action itself.
    m_commands->connectCommand(u"Yeniden Bağlan"_s, [this] { m_recovery->reconnectNow(); });
    m_recovery = new ConnectionRecovery(m_data, *m_cycle, m_commands->action(u"Yeniden Bağlan"_s), this);
    m_commands->connectCommand(u"Genel Tanımlar"_s, [this] { TFrm_Tanimlar::openFor(m_data, this); });
    m_commands->connectCommand(u"İlk Kullanım Bilgisi"_s, [this] { openFirstUseWindow(); });
    m_commands->connectCommand(u"Tavus Yazılım  Hakkında"_s, [this] { TFRMHAKKINDA::openFor(aboutDetails(), this); });
    m_commands->connectCommand(u"Tavus Yazılım Web Sayfası"_s, &MainWindowHelpCommands::openWebSite);
    m_commands->connectCommand(u"Tavus Yazılım'a E-Mail Gönder"_s, &MainWindowHelpCommands::writeMail);
    m_commands->connectCommand(u"Programın Çalıştığı Klasör"_s,
                               [this] { MainWindowHelpCommands::showProgramFolder(this); });
    m_commands->connectCommand(u"Kimlik Sorgula"_s, &MainWindowHelpCommands::openIdentityQuery);
    m_commands->connectCommand(u"Eğitim Videosu"_s, [this] { MainWindowHelpCommands::runTrainingVideo(this); });
}

void TFRMANAFORM::connectEditCycle()
{
    connect(m_cycle, &RegisterEditCycle::upperTabRequested, this, &TFRMANAFORM::showUpperTab);
    connect(m_cycle, &RegisterEditCycle::debtorFilterClearRequested, this,
            [this] { m_debtorList->grid()->clearFilter(); });
    connect(m_cycle, &RegisterEditCycle::debtorPanelEnabledChanged, m_debtorPanel,
            &MainWindowDebtorPanel::setEditable);
    connect(m_cycle, &RegisterEditCycle::debtorNameFocusRequested, m_debtorPanel,
            &MainWindowDebtorPanel::focusDebtorName);
    connect(m_debtorPanel->grid(), &VerticalGrid::valueEdited, this, [this] { m_cycle->setKayit_Degisti(1); });
    connect(m_debtorPanel->grid(), &VerticalGrid::ellipsisClicked, this, [this](const QString &field) {
        // Only the BORCLU field's ellipsis opens the card window, in selection mode.
        if (field == u"BORCLU")
            TFrm_Cari_Kart::openFor(m_data, TFrm_Cari_Kart::Mode::Selection, this);
    });
}

void TFRMANAFORM::connectDeskRefresh()
{
    m_commands->connectCommand(u"Yenile"_s, [this] { m_deskRefresh->refreshNow(); });
    // Refresh failures reported by DeskRefresh come here as a message text and are shown as a
    // critical box.
    connect(m_deskRefresh, &DeskRefresh::failed, this, [this](const QString &message) {
        MessageService::show(this, message, QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
    });
}

void TFRMANAFORM::placeOverWorkArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, the window keeps its default size and place.
    if (!screen)
        return;
    const QRect workArea = screen->availableGeometry();
    // The fixed size equals the available geometry, so the window covers the work area and cannot
    // be resized.
    setFixedSize(workArea.size());
    move(workArea.topLeft());
}

void TFRMANAFORM::openRegister()
{
    // Special codes load before the datasets. If opening fails, the message is shown and listening
    // is never started, but focus and flags are still reset.
    m_debtorPanel->loadSpecialCodes();
    try {
        m_data.openMainWindowDatasets();
        // What the other desks commit from now on shows here by itself.
        m_deskRefresh->startListening();
    } catch (const fb::Error &error) {
        MessageService::show(this, error.message(), QGuiApplication::applicationDisplayName(),
                             QMessageBox::Critical);
    }
    // Focus goes to the left band of the debtor list grid, so the keyboard starts in the list.
    m_debtorList->grid()->bandView(DataGridColumn::Band::Left)->setFocus();
    // Both change flags go to 0, so the opening counts as no unsaved edit.
    m_cycle->setKayit_Degisti(0);
    m_cycle->setAyar_Degisti(0);
}

void TFRMANAFORM::showRestoredCompany()
{
    // The debtor cards tab reads its rows when it is shown, so the window
    // starts again on its first tab as after a login.
    showUpperTab(0);
    // Called after a restore to reload the data. currentChanged does not fire when the index stays
    // the same, so the active lower list is visited by hand to re-read its rows.
    openRegister();
    visitLowerTab(m_lowerTabs->currentIndex());
}

void TFRMANAFORM::endWithoutQuestions()
{
    // The flag is set before any work, so a second call, or a later closeEvent, does nothing more.
    if (m_registerClosed)
        return;
    m_registerClosed = true;
    // Nobody may be at the screen to read a message box: a failure goes to
    // the log, and the disconnect is tried even when the clearing failed.
    const auto reportFailure = [](const fb::Error &error) {
        qWarning("%s", qUtf8Printable(error.message()));
    };
    try {
        // The print selection is cleared before the connection closes, each step in its own try so
        // one failure does not skip the other.
        m_data.clearPrintSelection();
    } catch (const fb::Error &error) {
        reportFailure(error);
    }
    try {
        m_data.closeAtExit();
    } catch (const fb::Error &error) {
        reportFailure(error);
    }
}

void TFRMANAFORM::openDueNotesWindow()
{
    TFrm_Vadesi_Gelen::PrintList printList;
    // While no report menu is connected, the due-notes window gets an empty PrintList.
    if (m_reportMenu)
        printList = [this](QWidget *window) { m_reportMenu->printDueNotesWindowList(window); };
    TFrm_Vadesi_Gelen::openFor(m_data, this, printList);
}

void TFRMANAFORM::openFirstUseWindow()
{
    // openFor returning true switches to "Senet Ayarları", index 2 of the upper tabs.
    if (TFrm_Kullanim::openFor(this))
        showUpperTab(2);
}

void TFRMANAFORM::exitProgram()
{
    // If programdanCikis returns false the window stays open. Otherwise the flag stops closeEvent
    // from closing the database again.
    if (!m_cycle->programdanCikis())
        return;
    m_registerClosed = true;
    close();
}
