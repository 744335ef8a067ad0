#include "DeskRefresh.h"

#include "ChangeEventSchema.h"
#include "TFrm_DataModule.h"

#include "fb/Error.h"
#include "fb/Query.h"

using namespace Qt::StringLiterals;

namespace {

const DeskRefresh::Parts everyPart = DeskRefresh::Parts(DeskRefresh::Part::Debtors) | DeskRefresh::Part::Notes
                                     | DeskRefresh::Part::Collections | DeskRefresh::Part::NoteLists
                                     | DeskRefresh::Part::Cards;

// The shortest time between two re-reads that events start.
constexpr int RefreshSpacingMs = 1000;

struct TableParts
{
    QString table;
    DeskRefresh::Parts parts;
};

// What each table's change makes stale. The note lists join every note to
// its debtor; the collections appear only in the current debtor's list.
const QList<TableParts> &tableParts()
{
    using Part = DeskRefresh::Part;
    static const QList<TableParts> parts = {
        {u"SENET_BORCLU"_s, DeskRefresh::Parts(Part::Debtors) | Part::NoteLists},
        {u"SENET_TUTAR"_s, DeskRefresh::Parts(Part::Notes) | Part::NoteLists},
        {u"SENET_TAHSILAT"_s, DeskRefresh::Parts(Part::Collections)},
        {u"BORCLU"_s, DeskRefresh::Parts(Part::Cards)},
    };
    return parts;
}

const QList<DeskRefresh::Part> allParts = {DeskRefresh::Part::Debtors, DeskRefresh::Part::Notes,
                                           DeskRefresh::Part::Collections, DeskRefresh::Part::NoteLists,
                                           DeskRefresh::Part::Cards};

bool isBrowsing(const fb::Dataset &dataset)
{
    return dataset.state() == fb::Dataset::State::Browse;
}

} // namespace

DeskRefresh::DeskRefresh(TFrm_DataModule &data, QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_listener(data.Database)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DeskRefresh::runPending);
    connect(&m_listener, &fb::EventListener::posted, this, &DeskRefresh::eventsPosted);
    connect(&m_listener, &fb::EventListener::failed, this, &DeskRefresh::failed);
    connect(&data.Database, &fb::Database::reconnected, this, &DeskRefresh::reconnected);
    for (fb::Dataset *dataset : {&data.Tbl_Senet_Borclu, &data.Tbl_Senet_Tutar, &data.Tbl_Senet_Tahsilat,
                                 &data.Tbl_Vadesi_Gelen, &data.Tbl_Tum_Senetler, &data.Tbl_Senet_Vade_Liste,
                                 &data.Tbl_Cari_Kart})
        followEditEnd(*dataset);
}

void DeskRefresh::startListening()
{
    // The connection's number names the events of this desk's own commits;
    // it is a new one after every attach.
    fb::Transaction lookup(m_data.Database);
    m_connectionId = fb::Query::scalar(lookup, u"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"_s).toLongLong();
    lookup.commit();
    QStringList names;
    for (const QString &table : ChangeEventSchema::watchedTables())
        names << ChangeEventSchema::eventName(table) << ChangeEventSchema::ownEventName(table, m_connectionId);
    m_listener.listen(names);
}

void DeskRefresh::refreshNow()
{
    m_pending = everyPart;
    m_timer.stop();
    runPending();
}

void DeskRefresh::eventsPosted(const QMap<QString, quint32> &counts)
{
    Parts stale;
    for (const TableParts &entry : tableParts()) {
        // Posts this desk made itself are counted under both names.
        const qint64 others = qint64(counts.value(ChangeEventSchema::eventName(entry.table)))
                              - counts.value(ChangeEventSchema::ownEventName(entry.table, m_connectionId));
        if (others > 0)
            stale |= entry.parts;
    }
    schedule(stale);
}

void DeskRefresh::reconnected()
{
    // What the others committed while the connection was away sent no event.
    try {
        startListening();
    } catch (const fb::Error &error) {
        emit failed(error.message());
    }
    // Not at once: the register is read again by the reconnection itself,
    // which first counts what never reached the server.
    schedule(everyPart);
}

void DeskRefresh::schedule(Parts parts)
{
    if (!parts)
        return;
    m_pending |= parts;
    if (m_timer.isActive())
        return;
    const qint64 since = m_sinceLastRun.isValid() ? m_sinceLastRun.elapsed() : RefreshSpacingMs;
    m_timer.start(int(qMax<qint64>(0, RefreshSpacingMs - since)));
}

void DeskRefresh::runPending()
{
    if (!m_pending || !m_data.Database.isOpen())
        return;
    m_sinceLastRun.start();
    Parts done;
    for (const Part part : allParts) {
        if (!m_pending.testFlag(part))
            continue;
        // A debtor list read again brings its current debtor's notes and
        // collections with it.
        const bool followedDebtors = (part == Part::Notes || part == Part::Collections) && done.testFlag(Part::Debtors);
        if (followedDebtors || refreshPart(part))
            done |= part;
    }
    m_pending &= ~done;
    if (done)
        emit refreshed(done);
}

// False while a dataset of the part is being edited: the part waits.
bool DeskRefresh::refreshPart(Part part)
{
    QList<fb::Dataset *> datasets;
    switch (part) {
    case Part::Debtors:
        // Moving the debtor list re-reads its details, which must not be
        // in the middle of an edit either.
        if (!isBrowsing(m_data.Tbl_Senet_Tutar) && m_data.Tbl_Senet_Tutar.isOpen())
            return false;
        if (!isBrowsing(m_data.Tbl_Senet_Tahsilat) && m_data.Tbl_Senet_Tahsilat.isOpen())
            return false;
        datasets = {&m_data.Tbl_Senet_Borclu};
        break;
    case Part::Notes:
        datasets = {&m_data.Tbl_Senet_Tutar};
        break;
    case Part::Collections:
        datasets = {&m_data.Tbl_Senet_Tahsilat};
        break;
    case Part::NoteLists:
        datasets = {&m_data.Tbl_Vadesi_Gelen, &m_data.Tbl_Tum_Senetler, &m_data.Tbl_Senet_Vade_Liste};
        break;
    case Part::Cards:
        datasets = {&m_data.Tbl_Cari_Kart};
        break;
    }
    bool complete = true;
    for (fb::Dataset *dataset : std::as_const(datasets)) {
        if (!dataset->isOpen())
            continue;
        if (!isBrowsing(*dataset)) {
            complete = false;
            continue;
        }
        try {
            dataset->fullRefresh();
        } catch (const fb::Error &error) {
            // Told once; the list stays as it was until the next change or "Yenile".
            emit failed(error.message());
        }
    }
    return complete;
}

void DeskRefresh::followEditEnd(fb::Dataset &dataset)
{
    connect(&dataset, &fb::Dataset::stateChanged, this, [this](fb::Dataset::State state) {
        // After the edit's own work is done, not in the middle of its post.
        if (state == fb::Dataset::State::Browse && m_pending && !m_timer.isActive())
            m_timer.start(0);
    });
}
