/*
 * Implements the add, change and delete commands for a debtor's collection rows, each guarded by
 * an emptiness check and reporting database errors to the dialog parent. Adding stores a new row
 * at once with the debtor's ID, today's date and the default currency, offers a proposed number
 * and opens the entry window for a new row; changing rereads and edits the current row before
 * opening the window for it. Each command that gets past its checks marks the edit cycle with
 * setKayit_Degisti(1).
 */
#include "CollectionCommands.h"

#include "ConcurrentEdit.h"
#include "ProposedNumber.h"
#include "RegisterDatabaseError.h"
#include "RegisterDeletionQuestion.h"
#include "RegisterEditCycle.h"
#include "TFrm_Tahsilat.h"

#include "data/FisNoCounters.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"

#include <QDate>

using namespace Qt::StringLiterals;

CollectionCommands::CollectionCommands(TFrm_DataModule &data, RegisterEditCycle &cycle, QWidget *dialogParent,
                                       QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_cycle(cycle)
    , m_dialogParent(dialogParent)
{
}

void CollectionCommands::tahsilatEkle()
{
    // Without a current debtor there is no ID to attach a collection to.
    if (m_data.Tbl_Senet_Borclu.isEmpty())
        return;
    fb::Dataset &collections = m_data.Tbl_Senet_Tahsilat;
    try {
        // The counters and the default currency as they are committed now.
        m_data.Tbl_Tanimlar.close();
        m_data.Tbl_Tanimlar.open();
        m_data.fisNoSelector = FisNoCounters::TahsilatNo;
        const QString proposal = m_data.Fis_No();
        collections.open();
        collections.insert();
        collections.setValue(u"SENET_BORCLU_ID"_s, m_data.Tbl_Senet_Borclu.value(u"ID"_s));
        collections.setValue(u"TARIH"_s, QDate::currentDate());
        collections.setValue(u"PARA_BIRIMI"_s, m_data.Tbl_Tanimlar.value(u"PARA_BIRIMI"_s));
        collections.post();
        collections.edit();
        collections.post();
        // Offered after the row is stored, so the proposal waits unposted in the edit buffer for
        // BoundEntryWindow to draw or drop.
        ProposedNumber::offer(collections, u"TAHSILAT_NO"_s, proposal);
    } catch (const fb::Error &error) {
        // A collection that could not be stored is not left half-made for
        // the next move to store.
        if (collections.state() == fb::Dataset::State::Insert)
            collections.cancel();
        RegisterDatabaseError::show(m_dialogParent, error);
        return;
    }
    // Reached only once the row was stored; a failure above returns without marking the cycle or
    // opening the window.
    m_cycle.setKayit_Degisti(1);
    // 1 opens TFrm_Tahsilat for a new collection; tahsilatDegistir passes 0.
    openEntryWindow(1);
}

void CollectionCommands::tahsilatDegistir()
{
    fb::Dataset &collections = m_data.Tbl_Senet_Tahsilat;
    if (collections.isEmpty())
        return;
    try {
        // The change starts from what another desk may have saved meanwhile.
        if (!ConcurrentEdit::rereadBeforeEdit(m_dialogParent, collections))
            return;
        // Marked before edit(), so the cycle stays marked even if edit() fails.
        m_cycle.setKayit_Degisti(1);
        collections.edit();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
        return;
    }
    openEntryWindow(0);
}

void CollectionCommands::tahsilatSil()
{
    fb::Dataset &collections = m_data.Tbl_Senet_Tahsilat;
    // The confirmation also receives whether there is a row to delete.
    if (!RegisterDeletionQuestion::confirm(m_dialogParent, !collections.isEmpty(),
                                           u"Seçili Tahsilatı silmek istiyor musunuz?"_s))
        return;
    // Marked before remove() is tried, so it stays set even when the delete fails.
    m_cycle.setKayit_Degisti(1);
    try {
        collections.remove();
        collections.fullRefresh();
        // A debtor being edited keeps what was typed; its row is read again
        // with the next Kaydet or Vazgeç.
        if (m_data.Tbl_Senet_Borclu.state() == fb::Dataset::State::Browse)
            m_data.Tbl_Senet_Borclu.refresh();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
        return;
    }
    // Emitted only after a successful delete and refresh.
    emit collectionsGridFocusRequested();
}

void CollectionCommands::openEntryWindow(int yeniTahsilat)
{
    // The window lives on the stack and exec() blocks, so the command returns only once the entry
    // window has closed.
    TFrm_Tahsilat window(m_data, yeniTahsilat, m_dialogParent);
    window.exec();
}
