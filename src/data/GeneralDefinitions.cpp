/*
 * Reads and saves the TANIMLAR row's two counters and its currency for the general definitions
 * window. read() reopens the dataset and remembers what it shows. save() compares the typed values
 * with those remembered ones. It writes under the counters' lock, using FisNoCounters::mayReplace,
 * and returns the counters another desk has moved on. save() judges against what the last read()
 * returned.
 */
#include "GeneralDefinitions.h"

#include "FisNoCounters.h"

#include "fb/Dataset.h"
#include "fb/Transaction.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString takipNoColumn = u"TAKIP_NO"_s;
const QString tahsilatNoColumn = u"TAHSILAT_NO"_s;
const QString paraBirimiColumn = u"PARA_BIRIMI"_s;

QVariant storedForm(const QString &text)
{
    // Empty text is stored as null.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

GeneralDefinitions::GeneralDefinitions(fb::Dataset &tanimlar)
    : m_tanimlar(tanimlar)
{
}

GeneralDefinitions::Values GeneralDefinitions::read()
{
    // Reopening fetches the row as committed now. An empty table yields empty strings.
    m_tanimlar.close();
    m_tanimlar.open();
    const auto text = [this](const QString &column) {
        return m_tanimlar.isEmpty() ? QString() : m_tanimlar.text(column);
    };
    m_read = {text(takipNoColumn), text(tahsilatNoColumn), text(paraBirimiColumn)};
    return m_read;
}

QList<GeneralDefinitions::KeptCounter> GeneralDefinitions::save(const Values &typed)
{
    const struct
    {
        QString column;
        QString read;
        QString typed;
    } counters[] = {{takipNoColumn, m_read.takipNo, typed.takipNo},
                    {tahsilatNoColumn, m_read.tahsilatNo, typed.tahsilatNo}};

    FisNoCounters rule(m_tanimlar);
    QList<KeptCounter> kept;
    try {
        rule.lockAndReread();
        m_tanimlar.edit(); // inserts the row when the table has none
        for (const auto &counter : counters) {
            // An unchanged counter is not written, so a value another desk has since drawn stays.
            if (counter.typed == counter.read)
                continue;
            std::optional<QString> stored;
            if (!m_tanimlar.isNull(counter.column))
                stored = m_tanimlar.text(counter.column);
            // Read "000010" and stored "000012": typed "000050" is beyond it and replaces it.
            // Typed "000011" is not beyond it, so it is reported as kept with "000012".
            if (FisNoCounters::mayReplace(counter.read, counter.typed, stored))
                m_tanimlar.setValue(counter.column, storedForm(counter.typed));
            else
                kept << KeptCounter{counter.column, *stored};
        }
        // The currency is written without any check against what was read.
        m_tanimlar.setValue(paraBirimiColumn, storedForm(typed.paraBirimi));
        m_tanimlar.post();
        m_tanimlar.transaction().commitRetaining();
    } catch (...) {
        // Cancel only when the row is still in edit or insert, then give the lock back before
        // rethrowing.
        if (m_tanimlar.state() == fb::Dataset::State::Edit || m_tanimlar.state() == fb::Dataset::State::Insert)
            m_tanimlar.cancel();
        rule.releaseLock();
        throw;
    }
    // Refreshes m_read to the committed row, the baseline for the next save.
    read();
    return kept;
}
