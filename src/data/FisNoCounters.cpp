#include "FisNoCounters.h"

#include "FisNoIncrement.h"

#include "fb/Dataset.h"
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
    const QString proposal = incrementFisNo(m_tanimlar.text(column));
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
    m_tanimlar.open();
    m_tanimlar.edit();
    m_tanimlar.setValue(counterColumn(selector), *m_pending[selector - 1]);
    postOrCancel();
    m_tanimlar.transaction().commitRetaining();
    m_tanimlar.close();
    m_tanimlar.open();
}

void FisNoCounters::initialiseWhenNull(const QString &column)
{
    if (!m_tanimlar.isEmpty() && !m_tanimlar.isNull(column))
        return;
    m_tanimlar.edit(); // inserts the row when the table has none
    m_tanimlar.setValue(column, u"000000"_s);
    postOrCancel();
}

// A failed post must not leave the counters' row in edit: the next proposal
// or the general definitions window would otherwise start from a half-made
// change.
void FisNoCounters::postOrCancel()
{
    try {
        m_tanimlar.post();
    } catch (...) {
        m_tanimlar.cancel();
        throw;
    }
}
