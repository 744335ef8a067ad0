#pragma once

#include <QObject>

namespace fb { class Error; }
class QWidget;
class TFrm_DataModule;

// The edit cycle of the note register: adding, changing, saving, dropping
// and deleting debtors, and leaving the program. Debtors, notes and
// collections share one transaction, which only Kaydet commits and Vazgeç
// rolls back (both retaining), so every command here works through it.
//
// The cycle owns no widget: it asks what the main window should show through
// its signals and asks the user through MessageService. A database error is
// shown with the client's text and the command stops where it was; rows
// already posted stay in the transaction.
class RegisterEditCycle : public QObject
{
    Q_OBJECT
public:
    // `dialogParent` owns the message boxes; it may be null.
    RegisterEditCycle(TFrm_DataModule &data, QWidget *dialogParent = nullptr, QObject *parent = nullptr);

    // Unsaved register changes: set by the editing windows and the debtor
    // panel, cleared by Kaydet and Vazgeç.
    int Kayit_Degisti() const { return m_kayitDegisti; }
    void setKayit_Degisti(int value) { m_kayitDegisti = value ? 1 : 0; }
    // Unsaved note print settings.
    int Ayar_Degisti() const { return m_ayarDegisti; }
    void setAyar_Degisti(int value) { m_ayarDegisti = value ? 1 : 0; }

    bool isDebtorPanelEnabled() const { return m_debtorPanelEnabled; }

    // The connection came back and the register was read again: a row still
    // being typed waits for Kaydet; otherwise nothing is pending any more,
    // as after Vazgeç.
    void settleAfterReconnect(bool stillTyping);

    // With unsaved changes, asks whether to keep them and runs Kaydet or
    // Vazgeç accordingly. False when that failed: the caller stops too.
    bool resolvePendingChanges();

    void kayitEkle();
    void kayitDegistir();
    // True when the changes were committed.
    bool kaydet();
    bool vazgec();
    void kayitSil();
    // The exit command; true when the register has been closed and the
    // window may go. Without the server it says what could not be saved and
    // closes all the same.
    bool programdanCikis();

signals:
    void upperTabRequested(int index);
    void debtorFilterClearRequested();
    void debtorPanelEnabledChanged(bool enabled);
    void debtorNameFocusRequested();

private:
    void setDebtorPanelEnabled(bool enabled);
    void endEditing();
    // False when another desk's change to a row stood in the way.
    bool postPendingEdits();
    void cancelPendingEdits();
    void deleteCurrentDebtor();
    void leaveLostConnection(const fb::Error &error);
    void showDatabaseError(const fb::Error &error) const;

    TFrm_DataModule &m_data;
    QWidget *m_dialogParent;
    int m_kayitDegisti = 0;
    int m_ayarDegisti = 0;
    bool m_debtorPanelEnabled = false;
};
