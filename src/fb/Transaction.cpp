/*
 * Wraps one client transaction that starts on first use from the database's attachment with the
 * fixed parameter block, and registers itself with the database so the database can detach it
 * later. Every client call goes through callClient, which reports a failure to the database and
 * then rethrows it. commit and rollback clear the handle, so the next handle() starts a new
 * transaction; the retaining variants keep it. Both kinds of signal are emitted even when no
 * handle was active.
 */
#include "Transaction.h"

#include "ClientStatus.h"
#include "Database.h"
#include "Error.h"

namespace fb {

namespace {

// The parameters of every transaction of the program, in this order.
const unsigned char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_nowait,
                              isc_tpb_rec_version, isc_tpb_read_committed};

} // namespace

template<typename F>
void Transaction::callClient(F &&f)
{
    ClientStatus status;
    try {
        status.call(f);
    } catch (const Error &error) {
        if (m_database)
            m_database->noteFailure(error);
        // The bare rethrow hands the caller the same Error the database was told of.
        throw;
    }
}

Transaction::Transaction(Database &database, QObject *parent)
    : QObject(parent)
    , m_database(&database)
{
    database.registerTransaction(this);
}

Transaction::~Transaction()
{
    if (m_handle) {
        // A destructor must not throw: if the rollback fails, the handle is released locally
        // instead.
        try {
            rollback();
        } catch (const Error &) {
            forgetHandle();
        }
    }
    if (m_database)
        m_database->unregisterTransaction(this);
}

void Transaction::start()
{
    if (m_handle)
        return;
    // Checked before isOpen so that a lost connection is reported as lost, not as a closed
    // database.
    if (m_database && m_database->isConnectionLost())
        throw Error::connectionLost();
    if (!m_database || !m_database->isOpen())
        throw Error(QStringLiteral("Veri tabanı açık değil."));
    callClient([&](auto *s) { m_handle = m_database->attachment()->startTransaction(s, sizeof kTpb, kTpb); });
}

void Transaction::commitRetaining()
{
    if (m_handle) {
        callClient([&](auto *s) { m_handle->commitRetaining(s); });
    }
    emit committed();
}

void Transaction::rollbackRetaining()
{
    if (m_handle) {
        callClient([&](auto *s) { m_handle->rollbackRetaining(s); });
    }
    emit rolledBack();
}

void Transaction::commit()
{
    if (m_handle) {
        callClient([&](auto *s) { m_handle->commit(s); }); // releases the handle
        // Cleared only after a successful call; if commit throws, m_handle stays set and the
        // transaction still counts as active.
        m_handle = nullptr;
    }
    emit committed();
}

void Transaction::rollback()
{
    if (m_handle) {
        callClient([&](auto *s) { m_handle->rollback(s); }); // releases the handle
        m_handle = nullptr;
    }
    emit rolledBack();
}

Firebird::ITransaction *Transaction::handle()
{
    start();
    return m_handle;
}

void Transaction::forgetHandle()
{
    if (m_handle) {
        m_handle->release();
        m_handle = nullptr;
    }
}

void Transaction::forgetDatabase()
{
    forgetHandle();
    m_database = nullptr;
}

} // namespace fb
