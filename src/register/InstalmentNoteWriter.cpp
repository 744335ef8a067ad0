/*
 * Writes an instalment plan's notes one by one into Tbl_Senet_Tutar, drawing each tracking number
 * through the data module just before its row is appended. drawNumber tracks the next number it
 * expects, so a gap left by another desk is noticed once and reported by notice. postNote gives a
 * number back when its post fails, and finish re-reads the notes after the last one.
 */
#include "InstalmentNoteWriter.h"

#include "DrawnNumberNotice.h"

#include "data/FisNoCounters.h"
#include "data/FisNoIncrement.h"
#include "data/TFrm_DataModule.h"
#include "fb/Decimal.h"
#include "fb/Error.h"
#include "settings/FlagText.h"

using namespace Qt::StringLiterals;

InstalmentNoteWriter::InstalmentNoteWriter(TFrm_DataModule &data, Plan plan)
    : m_data(data)
    , m_plan(std::move(plan))
{
}

QString InstalmentNoteWriter::remarkOf(int position)
{
    return u"TAKSİTLER: %1.TAKSİT"_s.arg(position);
}

void InstalmentNoteWriter::postNote(int position, QDate dueDate, qint64 cents)
{
    // Drawn first; the catch below cancels the row and gives the number back before rethrowing.
    const FisNoCounters::Drawn drawn = drawNumber();
    const QString &number = drawn.number;
    fb::Dataset &notes = m_data.Tbl_Senet_Tutar;
    notes.append();
    try {
        notes.setValue(u"TAKIP_NO"_s, number);
        notes.setValue(u"SENET_BORCLU_ID"_s, m_data.Tbl_Senet_Borclu.value(u"ID"_s));
        notes.setValue(u"ODENDI"_s, 0);
        notes.setValue(u"KAYIT_TARIHI"_s, m_plan.recordDate);
        notes.setValue(u"NOTLAR"_s, remarkOf(position));
        notes.setValue(u"PARA_BIRIMI"_s, m_plan.currency);
        notes.setValue(u"VADE_TARIHI"_s, dueDate);
        notes.setValue(u"TUTAR"_s, QVariant::fromValue(fb::Decimal{cents, -2}));
        notes.setValue(u"YAZDIR"_s, FlagText::of(true));
        notes.post();
    } catch (const fb::Error &) {
        notes.cancel();
        giveBack(drawn);
        throw;
    }
}

void InstalmentNoteWriter::finish()
{
    m_data.Tbl_Senet_Tutar.fullRefresh();
}

QString InstalmentNoteWriter::notice() const
{
    return m_taken.isEmpty() ? QString() : DrawnNumberNotice::forInstalments(m_taken, m_first, m_last);
}

// A note that could not be stored leaves no gap in the numbers, as long as
// no other desk has drawn since.
void InstalmentNoteWriter::giveBack(const FisNoCounters::Drawn &drawn)
{
    try {
        m_data.giveBackFisNo(FisNoCounters::TakipNo, drawn);
    } catch (const fb::Error &) {
        // The post's failure is the one to report; the number merely stays
        // unused.
    }
}

FisNoCounters::Drawn InstalmentNoteWriter::drawNumber()
{
    if (!m_started) {
        // The counter as committed now, not as this window found it.
        m_data.Tbl_Tanimlar.close();
        m_data.Tbl_Tanimlar.open();
        m_data.fisNoSelector = FisNoCounters::TakipNo;
        m_expected = m_data.Fis_No();
    }
    const FisNoCounters::Drawn drawn = m_data.takeFisNo(FisNoCounters::TakipNo);
    const QString &number = drawn.number;
    // Only the first mismatch is kept. For example, expecting 105 and drawing 107 records 105 as
    // taken; when numbers count up by one, the next expected number is then 108.
    if (number != m_expected && m_taken.isEmpty())
        m_taken = m_expected;
    // After the first draw, m_started stops both the counter re-read and any further change to
    // m_first.
    if (!m_started)
        m_first = number;
    m_started = true;
    m_last = number;
    m_expected = incrementFisNo(number);
    return drawn;
}
