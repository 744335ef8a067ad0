/*
 * Sets a savepoint of one fixed name when built, and on destruction rolls back to it and releases
 * it unless release() has already run. Each statement goes through the transaction's attachment,
 * and failures are noted on the database before being rethrown.
 */
#include "Savepoint.h"

#include "ClientStatus.h"
#include "Database.h"
#include "Transaction.h"

namespace fb {

Savepoint::Savepoint(Transaction &transaction)
    : m_transaction(transaction)
{
    run("SAVEPOINT SENET_FB_STEP");
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    // Errors are swallowed here because the destructor may be running while another Error unwinds.
    try {
        run("ROLLBACK TO SAVEPOINT SENET_FB_STEP");
        run("RELEASE SAVEPOINT SENET_FB_STEP ONLY");
    } catch (const Error &) {
        // The error that brought us here is the one to report.
    }
}

void Savepoint::release()
{
    run("RELEASE SAVEPOINT SENET_FB_STEP ONLY");
    // Cleared only after the release succeeded, so a failed release still rolls back in the
    // destructor.
    m_open = false;
}

void Savepoint::run(const char *sql)
{
    Firebird::ITransaction *handle = m_transaction.handle();
    ClientStatus status;
    try {
        status.call([&](auto *s) {
            m_transaction.database().attachment()->execute(s, handle, 0, sql, 3, nullptr, nullptr,
                                                           nullptr, nullptr);
        });
    } catch (const Error &error) {
        m_transaction.database().noteFailure(error);
        throw;
    }
}

} // namespace fb
