/*
 * Drives the debtor register's edit cycle on the data module's datasets and its shared
 * transaction. Most commands first settle unsaved changes through resolvePendingChanges, then
 * edit, post, commit or roll back, and report database errors through RegisterDatabaseError.
 * Kaydet posts debtors, notes and collections before a retaining commit, and Vazgeç cancels open
 * buffers before a retaining rollback. Both then refresh all four tables and call endEditing. The
 * shared state is m_kayitDegisti and m_debtorPanelEnabled, and the panel signal fires only when
 * the enabled state really changes.
 */
#include "RegisterEditCycle.h"

#include "ConcurrentEdit.h"
#include "RegisterDatabaseError.h"
#include "RegisterDeletionQuestion.h"

#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "ui/ConnectionLossText.h"
#include "ui/MessageService.h"


using namespace Qt::StringLiterals;

namespace {

// Insert counts as editing too, so a row appended but not yet posted is cancelled as well.
bool isEditing(const fb::Dataset &dataset)
{
    const auto state = dataset.state();
    return state == fb::Dataset::State::Edit || state == fb::Dataset::State::Insert;
}

void cancelIfEditing(fb::Dataset &dataset)
{
    if (isEditing(dataset))
        dataset.cancel();
}

void removeAllRows(fb::Dataset &dataset)
{
    // Each pass moves to the first row before removing it, so the loop ends only when the dataset
    // reports empty; on an empty dataset nothing is removed.
    while (!dataset.isEmpty()) {
        dataset.first();
        dataset.remove();
    }
}

} // namespace

RegisterEditCycle::RegisterEditCycle(TFrm_DataModule &data, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_dialogParent(dialogParent)
{
}

bool RegisterEditCycle::resolvePendingChanges()
{
    // With no unsaved changes nothing is asked and the caller goes on.
    if (!m_kayitDegisti)
        return true;
    const auto answer = MessageService::show(m_dialogParent,
                                             u"Yaptığınız değişiklikleri kaydetmek istiyor musunuz?"_s,
                                             u"Onay"_s, QMessageBox::Information,
                                             QMessageBox::Yes | QMessageBox::No);
    // The result of Kaydet or Vazgeç becomes the answer, so a failed save stops the calling
    // command with Kayit_Degisti still set.
    return answer == QMessageBox::Yes ? kaydet() : vazgec();
}

void RegisterEditCycle::kayitEkle()
{
    if (!resolvePendingChanges())
        return;
    emit upperTabRequested(0);
    // The new row must not be hidden by what the list was filtered on.
    emit debtorFilterClearRequested();
    setDebtorPanelEnabled(true);
    try {
        // Append and post store the new debtor row in the open transaction at once, and edit then
        // reopens that stored row for the panel.
        m_data.Tbl_Senet_Borclu.append();
        m_data.Tbl_Senet_Borclu.post();
        m_data.Tbl_Senet_Borclu.edit();
    } catch (const fb::Error &error) {
        showDatabaseError(error);
        return;
    }
    emit debtorNameFocusRequested();
}

void RegisterEditCycle::kayitDegistir()
{
    if (!resolvePendingChanges())
        return;
    try {
        // What another desk saved meanwhile is what the user goes on from.
        if (!ConcurrentEdit::rereadBeforeEdit(m_dialogParent, m_data.Tbl_Senet_Borclu))
            return;
        setDebtorPanelEnabled(true);
        // On an empty list this starts a new row, stored only by Kaydet.
        m_data.Tbl_Senet_Borclu.edit();
    } catch (const fb::Error &error) {
        showDatabaseError(error);
        return;
    }
    emit debtorNameFocusRequested();
}

bool RegisterEditCycle::kaydet()
{
    try {
        // A row another desk changed meanwhile stops the save before
        // anything is committed: the user has chosen what it shows.
        if (!postPendingEdits())
            return false;
        // The commit runs only after all three datasets posted; the refreshes then re-read every
        // table, Tbl_Tanimlar included, from the committed state.
        m_data.Transaction.commitRetaining();
        m_data.Tbl_Senet_Borclu.fullRefresh();
        m_data.Tbl_Senet_Tutar.fullRefresh();
        m_data.Tbl_Senet_Tahsilat.fullRefresh();
        m_data.Tbl_Tanimlar.fullRefresh();
    } catch (const fb::Error &error) {
        showDatabaseError(error);
        return false;
    }
    // Reached only when everything succeeded, so an error keeps Kayit_Degisti set and the panel
    // enabled.
    endEditing();
    return true;
}

bool RegisterEditCycle::vazgec()
{
    try {
        // Unposted buffers are cancelled first and the rollback then undoes what was already
        // posted, so the refreshed tables show the last committed data.
        cancelPendingEdits();
        m_data.Transaction.rollbackRetaining();
        m_data.Tbl_Senet_Tutar.fullRefresh();
        m_data.Tbl_Senet_Tahsilat.fullRefresh();
        m_data.Tbl_Senet_Borclu.fullRefresh();
        m_data.Tbl_Tanimlar.fullRefresh();
    } catch (const fb::Error &error) {
        showDatabaseError(error);
        return false;
    }
    endEditing();
    return true;
}

void RegisterEditCycle::kayitSil()
{
    // The question is asked only when the debtor list has rows; a No or an empty list changes
    // nothing.
    if (!RegisterDeletionQuestion::confirm(m_dialogParent, !m_data.Tbl_Senet_Borclu.isEmpty(),
                                           u"Borçlunun tüm senet ve tahsilatlarını silmek istiyor musunuz?"_s))
        return;
    try {
        deleteCurrentDebtor();
    } catch (const fb::Error &error) {
        showDatabaseError(error);
    }
}

bool RegisterEditCycle::programdanCikis()
{
    const auto answer = MessageService::show(m_dialogParent, u"Programdan çıkmak istiyor musunuz?"_s,
                                             u"Uyarı"_s, QMessageBox::Information,
                                             QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    // Without the server there is nothing to save or drop: the question
    // would only fail, and the program must still end.
    if (!m_data.Database.isConnectionLost() && !resolvePendingChanges() && !m_data.Database.isConnectionLost())
        return false;
    try {
        m_data.clearPrintSelection();
        m_data.closeAtExit();
    } catch (const fb::Error &error) {
        // Only an error with the connection still up stops the exit; a loss reported by either the
        // database or the error goes to leaveLostConnection, and the exit still returns true.
        if (!m_data.Database.isConnectionLost() && !error.isConnectionLost()) {
            showDatabaseError(error);
            return false;
        }
        leaveLostConnection(error);
    }
    return true;
}

void RegisterEditCycle::leaveLostConnection(const fb::Error &error)
{
    MessageService::show(m_dialogParent, ConnectionLossText::atExit(error), u"Uyarı"_s, QMessageBox::Warning);
    try {
        // closeAtExit is tried a second time after the warning has been shown.
        m_data.closeAtExit();
    } catch (const fb::Error &) {
        // The loss was told above; the connection is closed either way.
    }
}

void RegisterEditCycle::settleAfterReconnect(bool stillTyping)
{
    // Only the flag is set and the panel is left as it is, so the row stays editable and the next
    // command asks about it.
    if (stillTyping)
        m_kayitDegisti = 1;
    else
        endEditing();
}

// Kaydet or Vazgeç has settled every change.
void RegisterEditCycle::endEditing()
{
    m_kayitDegisti = 0;
    setDebtorPanelEnabled(false);
}

void RegisterEditCycle::setDebtorPanelEnabled(bool enabled)
{
    // Repeated calls with the same value emit nothing, so the main window sees only real changes.
    if (m_debtorPanelEnabled == enabled)
        return;
    m_debtorPanelEnabled = enabled;
    emit debtorPanelEnabledChanged(enabled);
}

bool RegisterEditCycle::postPendingEdits()
{
    // Posting runs debtor first, then notes, then collections; the first refusal stops the rest
    // and leaves the earlier posts in the transaction.
    for (fb::Dataset *dataset : {&m_data.Tbl_Senet_Borclu, &m_data.Tbl_Senet_Tutar, &m_data.Tbl_Senet_Tahsilat}) {
        if (!ConcurrentEdit::post(m_dialogParent, *dataset))
            return false;
    }
    return true;
}

void RegisterEditCycle::cancelPendingEdits()
{
    // Notes and collections are cancelled before the debtor.
    cancelIfEditing(m_data.Tbl_Senet_Tutar);
    cancelIfEditing(m_data.Tbl_Senet_Tahsilat);
    cancelIfEditing(m_data.Tbl_Senet_Borclu);
}

void RegisterEditCycle::deleteCurrentDebtor()
{
    // Every row that the note and collection datasets hold is removed before the debtor row; an
    // error partway leaves the rows removed so far in the transaction.
    removeAllRows(m_data.Tbl_Senet_Tutar);
    removeAllRows(m_data.Tbl_Senet_Tahsilat);
    m_data.Tbl_Senet_Borclu.remove();
}

void RegisterEditCycle::showDatabaseError(const fb::Error &error) const
{
    RegisterDatabaseError::show(m_dialogParent, error);
}
