/*
 * Carries out the commands on the current debtor's notes in Tbl_Senet_Tutar. A new note and a copy
 * both go through storeNewNote: it rereads the definitions, takes the tracking-number proposal,
 * lets a callback insert and fill the row, posts it, offers the number and opens the entry window
 * modally. Changing a note rereads the row before editing it in the same window, and deletions are
 * confirmed first and reread the notes afterwards. Each database step runs in a try that shows an
 * fb::Error and stops the command there, with steps already done kept.
 */
#include "NoteCommands.h"

#include "ConcurrentEdit.h"
#include "ProposedNumber.h"
#include "RegisterDatabaseError.h"
#include "RegisterDeletionQuestion.h"
#include "RegisterEditCycle.h"
#include "TFrm_Senet_Ekle.h"

#include "data/FisNoCounters.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

// Every column a copy takes over from its original; the key comes from the
// generator and the number and remarks are replaced.
const QStringList copiedColumns = {u"SENET_BORCLU_ID"_s, u"KAYIT_TARIHI"_s, u"VADE_TARIHI"_s, u"TUTAR"_s,
                                   u"PARA_BIRIMI"_s,     u"SENET_NO"_s,     u"ODENDI"_s,      u"YAZDIR"_s,
                                   u"CIKIS_TARIHI"_s,    u"CIKIS_YERI"_s,   u"TAKIP_NO"_s,    u"NOTLAR"_s};

} // namespace

NoteCommands::NoteCommands(TFrm_DataModule &data, RegisterEditCycle &cycle, QWidget *dialogParent,
                           QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_cycle(cycle)
    , m_dialogParent(dialogParent)
{
}

void NoteCommands::tekliSenetEkle()
{
    // Without a debtor there is nothing to link a note to.
    if (m_data.Tbl_Senet_Borclu.isEmpty())
        return;
    storeNewNote([this](fb::Dataset &notes) {
        notes.last();
        notes.insert();
        // The new note gets the current debtor, the default currency from the definitions just
        // reopened, unpaid, today's date and a mark for printing.
        notes.setValue(u"SENET_BORCLU_ID"_s, m_data.Tbl_Senet_Borclu.value(u"ID"_s));
        notes.setValue(u"PARA_BIRIMI"_s, m_data.Tbl_Tanimlar.value(u"PARA_BIRIMI"_s));
        notes.setValue(u"ODENDI"_s, 0);
        notes.setValue(u"KAYIT_TARIHI"_s, QDate::currentDate());
        notes.setValue(u"YAZDIR"_s, u"True"_s);
    });
}

void NoteCommands::senetKopyala()
{
    fb::Dataset &current = m_data.Tbl_Senet_Tutar;
    if (current.isEmpty())
        return;
    // The original's values are taken now, because once insert() starts the new row the same
    // dataset points at it.
    QVariantList original;
    for (const QString &column : copiedColumns)
        original << current.value(column);
    storeNewNote([&original](fb::Dataset &notes) {
        notes.insert();
        for (qsizetype i = 0; i < copiedColumns.size(); ++i)
            notes.setValue(copiedColumns[i], original[i]);
        // The copy gets no tracking number or remarks of its own; storeNewNote offers a fresh
        // number.
        notes.setValue(u"TAKIP_NO"_s, QVariant());
        notes.setValue(u"NOTLAR"_s, QVariant());
    });
}

void NoteCommands::storeNewNote(const std::function<void(fb::Dataset &)> &insertAndFill)
{
    fb::Dataset &notes = m_data.Tbl_Senet_Tutar;
    try {
        // The counters and currency are read as committed before the proposal is taken.
        reopenDefinitions();
        // The selector has to be set before Fis_No() so the proposal comes from the
        // tracking-number counter; it is taken before the row is inserted.
        m_data.fisNoSelector = FisNoCounters::TakipNo;
        const QString proposal = m_data.Fis_No();
        insertAndFill(notes);
        notes.post();
        ProposedNumber::offer(notes, u"TAKIP_NO"_s, proposal);
    } catch (const fb::Error &error) {
        // An insert still pending after the error is dropped, so it is not stored by the next
        // move.
        cancelUnstoredNote();
        RegisterDatabaseError::show(m_dialogParent, error);
        return;
    }
    // Only after a stored note is the record marked changed and the window opened in new-note mode
    // (1).
    m_cycle.setKayit_Degisti(1);
    openEntryWindow(1);
}

void NoteCommands::senetDegistir()
{
    fb::Dataset &notes = m_data.Tbl_Senet_Tutar;
    if (notes.isEmpty())
        return;
    try {
        // The change starts from what another desk may have saved meanwhile.
        if (!ConcurrentEdit::rereadBeforeEdit(m_dialogParent, notes))
            return;
        // The record is marked changed and the row put in edit state before the window opens in
        // change mode (0).
        m_cycle.setKayit_Degisti(1);
        notes.edit();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
        return;
    }
    openEntryWindow(0);
}

void NoteCommands::seciliSenediSil()
{
    if (!confirmDeletion(u"Seçili Senedi silmek istiyor musunuz?"_s))
        return;
    try {
        // The current note is removed, then the notes and, when browsed, the debtor are read
        // again.
        m_data.Tbl_Senet_Tutar.remove();
        rereadAfterDeletion();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
        return;
    }
    emit notesGridFocusRequested();
}

void NoteCommands::tumunuSil()
{
    if (!confirmDeletion(u"Tüm senetleri silmek istiyor musunuz?"_s))
        return;
    fb::Dataset &notes = m_data.Tbl_Senet_Tutar;
    try {
        // Always deletes the first row until none is left; an error stops it with the earlier
        // deletions done.
        while (!notes.isEmpty()) {
            notes.first();
            notes.remove();
        }
        rereadAfterDeletion();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
        return;
    }
    // The grid takes focus only after the deletions went through.
    emit notesGridFocusRequested();
}

void NoteCommands::odendi()
{
    setPaid(1);
}

void NoteCommands::odenmedi()
{
    setPaid(0);
}

void NoteCommands::yazdirTumunuSecBirak(bool selected)
{
    fb::Dataset &notes = m_data.Tbl_Senet_Tutar;
    // A closed or empty dataset has no notes to mark.
    if (!notes.isOpen() || notes.isEmpty())
        return;
    try {
        // Each note is edited and posted on its own, with the same "True"/"False" text a new note
        // gets; an error stops the walk with earlier notes already changed.
        notes.first();
        while (!notes.eof()) {
            notes.edit();
            notes.setValue(u"YAZDIR"_s, selected ? u"True"_s : u"False"_s);
            notes.post();
            notes.next();
        }
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
    }
}

// The counters and the default currency as they are committed now, not as
// this window last read them.
void NoteCommands::reopenDefinitions()
{
    // Closing and opening again drops what this window read before.
    m_data.Tbl_Tanimlar.close();
    m_data.Tbl_Tanimlar.open();
}

bool NoteCommands::confirmDeletion(const QString &question)
{
    // Whether any note exists goes along with the question.
    return RegisterDeletionQuestion::confirm(m_dialogParent, !m_data.Tbl_Senet_Tutar.isEmpty(), question);
}

void NoteCommands::rereadAfterDeletion()
{
    // The notes are read again in full; the debtor only while it is browsed, not being edited.
    m_data.Tbl_Senet_Tutar.fullRefresh();
    // A debtor being edited keeps what was typed; its row is read again
    // with the next Kaydet or Vazgeç.
    if (m_data.Tbl_Senet_Borclu.state() == fb::Dataset::State::Browse)
        m_data.Tbl_Senet_Borclu.refresh();
}

void NoteCommands::setPaid(int paid)
{
    fb::Dataset &notes = m_data.Tbl_Senet_Tutar;
    if (notes.isEmpty())
        return;
    try {
        // Only the mark changes: whatever another desk saved meanwhile stays.
        if (!ConcurrentEdit::rereadBeforeEdit(m_dialogParent, notes))
            return;
        notes.edit();
        notes.setValue(u"ODENDI"_s, paid);
        notes.post();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
    }
}

void NoteCommands::openEntryWindow(int yeniSenet)
{
    // The window lives on the stack, and exec() blocks until it closes.
    TFrm_Senet_Ekle window(m_data, yeniSenet, m_dialogParent);
    window.exec();
}

// A note that could not be stored is not left half-made in the edit buffer,
// where the next move would try to store it again.
void NoteCommands::cancelUnstoredNote()
{
    // Only a pending insert is cancelled; a browsed or edited row is left alone.
    if (m_data.Tbl_Senet_Tutar.state() == fb::Dataset::State::Insert)
        m_data.Tbl_Senet_Tutar.cancel();
}
