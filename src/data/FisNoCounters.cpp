#include "FisNoCounters.h"

#include "AuditedTable.h"
#include "FisNoIncrement.h"

#include "fb/Dataset.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

using namespace Qt::StringLiterals;

namespace {

QString counterColumn(int selector)
{
    return selector == FisNoCounters::TakipNo ? u"TAKIP_NO"_s : u"TAHSILAT_NO"_s;
}

} // namespace

FisNoCounters::FisNoCounters(fb::Dataset &tanimlar)
    : m_tanimlar(tanimlar)
{
}

QString FisNoCounters::next(int selector)
{
    if (!isCounter(selector))
        return u""_s;
    const QString column = counterColumn(selector);
    m_tanimlar.open();
    initialiseWhenNull(column);
    m_read[selector - 1] = m_tanimlar.text(column);
    const QString proposal = incrementFisNo(m_read[selector - 1]);
    m_pending[selector - 1] = proposal;
    return proposal;
}

QString FisNoCounters::pending(int selector) const
{
    return isCounter(selector) ? m_pending[selector - 1].value_or(u""_s) : u""_s;
}

void FisNoCounters::writeBack(int selector)
{
    if (!isCounter(selector) || !m_pending[selector - 1])
        return;
    const QString column = counterColumn(selector);
    const QString number = *m_pending[selector - 1];
    m_tanimlar.open();
    try {
        lockAndReread();
        if (mayStore(selector, number))
            store(column, number);
    } catch (...) {
        releaseLock();
        throw;
    }
    m_tanimlar.transaction().commitRetaining();
    m_tanimlar.close();
    m_tanimlar.open();
}

void FisNoCounters::initialiseWhenNull(const QString &column)
{
    if (!m_tanimlar.isEmpty() && !m_tanimlar.isNull(column))
        return;
    try {
        if (!m_tanimlar.isEmpty())
            lockAndReread(); // another desk may have started the counter since
        if (m_tanimlar.isEmpty() || m_tanimlar.isNull(column))
            store(column, u"000000"_s); // an empty table gets its row here
    } catch (...) {
        releaseLock();
        throw;
    }
    m_tanimlar.transaction().commitRetaining();
}

bool FisNoCounters::mayStore(int selector, const QString &number) const
{
    const QString column = counterColumn(selector);
    std::optional<QString> stored;
    if (!m_tanimlar.isEmpty() && !m_tanimlar.isNull(column))
        stored = m_tanimlar.text(column);
    return mayReplace(m_read[selector - 1], number, stored);
}

bool FisNoCounters::mayReplace(const QString &read, const QString &number, const std::optional<QString> &stored)
{
    return !stored || *stored == read || isFisNoBeyond(number, *stored);
}

void FisNoCounters::lockAndReread()
{
    fb::Query lock(m_tanimlar.transaction());
    lock.setSql(u"UPDATE TANIMLAR SET TAKIP_NO = TAKIP_NO"_s);
    lock.exec();
    m_tanimlar.close();
    m_tanimlar.open();
}

// A failed post must not leave the counters' row in edit: the next proposal
// or the general definitions window would otherwise start from a half-made
// change. The step is marked as the numbering's own while it is posted, so
// the trail of changes records a counter only when something else moves it.
void FisNoCounters::store(const QString &column, const QString &number)
{
    setNumberingMark(true);
    m_tanimlar.edit(); // inserts the row when the table has none
    m_tanimlar.setValue(column, number);
    try {
        m_tanimlar.post();
    } catch (...) {
        m_tanimlar.cancel();
        try {
            setNumberingMark(false);
        } catch (...) {
            // The post's failure is the one to report; a connection that
            // cannot clear the mark has failed the post for the same reason.
        }
        throw;
    }
    setNumberingMark(false);
}

void FisNoCounters::setNumberingMark(bool on)
{
    fb::Query::scalar(m_tanimlar.transaction(),
                      u"SELECT RDB$SET_CONTEXT('USER_TRANSACTION', :NAME, :VALUE) FROM RDB$DATABASE"_s,
                      {{u"NAME"_s, AuditedTable::numberingMark}, {u"VALUE"_s, on ? QVariant(u"1"_s) : QVariant()}});
}

// A failure after the rows were locked gives the lock back at once: the
// counters' transaction holds nothing else, since every change of a counter
// is committed as it is made.
void FisNoCounters::releaseLock()
{
    m_tanimlar.transaction().rollbackRetaining();
}
