#include "FisNoCounters.h"

#include "AuditedTable.h"
#include "FisNoIncrement.h"

#include "fb/Dataset.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

const QString initialCounter = u"000000"_s;

// Another desk holds the counters' row only while it draws a number, a few
// milliseconds. Knocking again after a short wait of chance length, rather
// than after waits that grow, keeps a desk that has already waited from
// losing the row again and again to desks that have just come; the time
// allowed covers a busy moment of several desks saving at once on a busy
// server.
constexpr int lockPatienceMs = 3000;
constexpr int shortestWaitMs = 2;
constexpr int longestWaitMs = 20;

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
    return incrementFisNo(m_tanimlar.text(column));
}

QString FisNoCounters::draw(int selector)
{
    return take(selector).number;
}

FisNoCounters::Drawn FisNoCounters::take(int selector)
{
    if (!isCounter(selector))
        return {u""_s, QVariant()};
    const QString column = counterColumn(selector);
    m_tanimlar.open();
    lockWaitingBriefly();
    Drawn made;
    try {
        const bool held = !m_tanimlar.isEmpty() && !m_tanimlar.isNull(column);
        if (held)
            made.before = m_tanimlar.text(column);
        made.number = incrementFisNo(held ? m_tanimlar.text(column) : initialCounter);
        store(column, made.number); // an empty table gets its row here
    } catch (...) {
        releaseLock();
        throw;
    }
    m_tanimlar.transaction().commitRetaining();
    m_tanimlar.close();
    m_tanimlar.open();
    return made;
}

void FisNoCounters::giveBack(int selector, const Drawn &drawn)
{
    if (!isCounter(selector))
        return;
    const QString column = counterColumn(selector);
    m_tanimlar.open();
    lockWaitingBriefly();
    try {
        if (!m_tanimlar.isEmpty() && !m_tanimlar.isNull(column) && m_tanimlar.text(column) == drawn.number)
            store(column, drawn.before);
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
            store(column, initialCounter); // an empty table gets its row here
    } catch (...) {
        releaseLock();
        throw;
    }
    m_tanimlar.transaction().commitRetaining();
}

void FisNoCounters::lockWaitingBriefly()
{
    const QDeadlineTimer patience(lockPatienceMs);
    for (;;) {
        try {
            lockAndReread();
            return;
        } catch (const fb::Error &error) {
            releaseLock();
            if (!error.isLockConflict())
                throw;
            if (patience.hasExpired()) {
                throw fb::Error(u"Numara sayacı şu anda başka bir masada kullanılıyor; numara alınamadı.\n"
                                "Yaptığınız değişiklikler duruyor: biraz sonra tekrar kaydediniz.\n\n"_s
                                    + error.message(),
                                error.sqlCode());
            }
            ++m_lockConflictsMet;
            QThread::msleep(QRandomGenerator::global()->bounded(shortestWaitMs, longestWaitMs + 1));
        }
    }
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
void FisNoCounters::store(const QString &column, const QVariant &value)
{
    setNumberingMark(true);
    m_tanimlar.edit(); // inserts the row when the table has none
    m_tanimlar.setValue(column, value);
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
