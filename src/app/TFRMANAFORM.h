#pragma once

#include "settings/StartupFlags.h"
#include "ui/SpreadsheetSaveDialog.h"

#include <QMainWindow>
#include <QPair>

#include <memory>

class AllNotesTab;
class BackupCommand;
class BackupSubjects;
class CollectionCommands;
class CommandMap;
class ConnectionRecovery;
class DeskRefresh;
class DueNotesTab;
class MainWindowDebtorList;
class MainWindowDebtorPanel;
class MainWindowNotesPage;
class NoteCommands;
class NotePrintMenu;
class QTabWidget;
class RegisterEditCycle;
class ReportMenu;
class ReportWindowsMenu;
class RestoreCommand;
class TFrm_DataModule;
class TFrm_DataModule_Firma;
class TFrm_DataModule_Rapor;
class UserRights;

// The program's working window over the logged-in company: the debtor list,
// the current debtor's fields, notes and collections, and every command of
// the register in its menus and toolbar. Closing it ends the program.
class TFRMANAFORM : public QMainWindow
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Tavus Yazılım - Senet Yazdırma Programı 1.0.6.2");

    // The company database is open; the register's datasets open on the
    // window's first showing. Its commands follow the rights the session
    // holds now (SessionRights).
    explicit TFRMANAFORM(TFrm_DataModule &data, QWidget *parent = nullptr);
    ~TFRMANAFORM() override;

    // The login's last step: the window of the company just opened, every
    // menu usable as far as `rights` (the logged-in user's, granted for the
    // whole run) allow, shown with the windows the settings open after a
    // login. The three modules must outlive the window.
    static std::unique_ptr<TFRMANAFORM> showAfterLogin(TFrm_DataModule &data, TFrm_DataModule_Rapor &reports,
                                                       TFrm_DataModule_Firma &registry, const UserRights &rights);

    // Makes the "Senet Yazdır" layouts, "Günlük Rapor" and the defined
    // reports window usable, printing through `reports`, which must outlive
    // the window.
    void connectNotePrinting(TFrm_DataModule_Rapor &reports);
    // Makes the reports of the "Rapor" menu and the due-notes window's print
    // usable, through `reports`, which must outlive the window.
    void connectReports(TFrm_DataModule_Rapor &reports);
    // Makes "Şirketim", "Kullanıcı Tanımları", "Yedekle", "Geri Yükle",
    // "İşlem Geçmişi" and "Borçlu İşlem Geçmişi" usable over `registry`, which must outlive the window and stand on the
    // logged-in company.
    void connectRegistry(TFrm_DataModule_Firma &registry);

    // The "acilis.ini" switch of a window that follows the login, as it was
    // when this window was created.
    QString startupFlagText(StartupFlags::Window window) const;
    // The login's last step once this window is shown: the windows switched
    // on for the start open modally, one after the other.
    void showStartupWindows();

    CommandMap *commands() const { return m_commands; }
    RegisterEditCycle *editCycle() const { return m_cycle; }
    DeskRefresh *deskRefresh() const { return m_deskRefresh; }
    MainWindowDebtorPanel *debtorPanel() const { return m_debtorPanel; }
    MainWindowNotesPage *notesPage() const { return m_notesPage; }
    MainWindowDebtorList *debtorList() const { return m_debtorList; }
    DueNotesTab *dueNotes() const { return m_dueNotes; }
    AllNotesTab *allNotes() const { return m_allNotes; }

    // 0 "Senet Bilgileri", 1 "Sık Kullanılan Borçlu Bilgileri", 2 "Senet Ayarları".
    void showUpperTab(int index);
    // 0 "Senet Borçlu  Listesi", 1 "Vadesi Gelenler Senetler", 2 "Senetlerin Tümü".
    void showLowerTab(int index);
    QTabWidget *upperTabs() const { return m_upperTabs; }

    // Ends the register as "Programdan Çıkış" does once its question is
    // answered Yes, but asks nothing: for an ending requested from outside,
    // with nobody at the screen to answer. Changes neither confirmed nor
    // dropped become permanent with the disconnect. Does nothing once the
    // register has been closed.
    void endWithoutQuestions();
    QTabWidget *lowerTabs() const { return m_lowerTabs; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createBody();
    QTabWidget *createUpperTabs();
    QTabWidget *createLowerTabs();
    void connectCommands();
    void connectEditCycle();
    void connectDeskRefresh();
    void placeOverWorkArea();
    void visitLowerTab(int index);
    void makeDebtorCurrent(const QVariant &debtorId);
    void openRegister();
    void showRestoredCompany();
    void exitProgram();
    void openDueNotesWindow();
    void openFirstUseWindow();
    void openDebtorHistory(TFrm_DataModule_Firma &registry);

    TFrm_DataModule &m_data;
    CommandMap *m_commands;
    RegisterEditCycle *m_cycle;
    NoteCommands *m_noteCommands;
    CollectionCommands *m_collectionCommands;
    ConnectionRecovery *m_recovery = nullptr;
    DeskRefresh *m_deskRefresh;
    std::unique_ptr<NotePrintMenu> m_notePrintMenu;
    std::unique_ptr<ReportMenu> m_reportMenu;
    std::unique_ptr<ReportWindowsMenu> m_reportWindowsMenu;
    std::unique_ptr<BackupSubjects> m_backupSubjects;
    std::unique_ptr<BackupCommand> m_backupCommand;
    std::unique_ptr<RestoreCommand> m_restoreCommand;
    MainWindowDebtorPanel *m_debtorPanel = nullptr;
    MainWindowNotesPage *m_notesPage = nullptr;
    MainWindowDebtorList *m_debtorList = nullptr;
    DueNotesTab *m_dueNotes = nullptr;
    AllNotesTab *m_allNotes = nullptr;
    QTabWidget *m_upperTabs = nullptr;
    QTabWidget *m_lowerTabs = nullptr;
    QPair<QString, QString> m_startupFlagTexts; // due notes, first use
    SpreadsheetSaveDialog m_listSaveDialog;     // "Excel'e Aktar" of the lists below
    bool m_shown = false;
    bool m_registerClosed = false;
};
