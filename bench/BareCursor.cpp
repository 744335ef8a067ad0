/*
 * Opens one database through the Firebird client's object interface and counts the rows of any
 * select, as a measure of the client library's own cost. The constructor attaches with a parameter
 * block built from the login and starts one read-committed transaction, which every later fetchAll
 * call reuses. The destructor commits and detaches that transaction. Each method makes its own
 * Status, whose check() turns any error left in it into a std::runtime_error carrying the
 * formatted text.
 */
#include "BareCursor.h"

#include <firebird/Interface.h>

#include <stdexcept>
#include <vector>

using namespace Firebird;

namespace {

// A status the client fills; failures become exceptions with its text.
class Status
{
public:
    // The wrapper records errors instead of throwing, so a call's result is trusted only after
    // check().
    Status() : m_raw(fb_get_master_interface()->getStatus()), m_wrapper(m_raw) {}
    ~Status() { m_raw->dispose(); }
    CheckStatusWrapper *get() { return &m_wrapper; }

    void check()
    {
        if (!(m_wrapper.getState() & IStatus::STATE_ERRORS))
            return;
        char text[1024];
        // Text longer than the 1024-byte buffer is cut short.
        fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, &m_wrapper);
        throw std::runtime_error(text);
    }

private:
    IStatus *m_raw;
    CheckStatusWrapper m_wrapper;
};

} // namespace

BareCursor::BareCursor(const QString &path, const QString &user, const QString &password)
    : m_master(fb_get_master_interface())
{
    Status status;
    IXpbBuilder *dpb = m_master->getUtilInterface()->getXpbBuilder(status.get(), IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(status.get(), isc_dpb_user_name, user.toUtf8().constData());
    dpb->insertString(status.get(), isc_dpb_password, password.toUtf8().constData());
    // The UTF8 connection character set matches the toUtf8 conversions of the path and the
    // statement text.
    dpb->insertString(status.get(), isc_dpb_lc_ctype, "UTF8");
    dpb->insertInt(status.get(), isc_dpb_sql_dialect, 3);
    // The builder's calls share one status, which is checked once before its buffer is used.
    status.check();
    IProvider *provider = m_master->getDispatcher();
    m_attachment = provider->attachDatabase(status.get(), path.toUtf8().constData(),
                                            dpb->getBufferLength(status.get()), dpb->getBuffer(status.get()));
    provider->release();
    // Disposed before the check, so the block is freed even when the attach fails.
    dpb->dispose();
    status.check();
    // A writable transaction that reads committed record versions and does not wait on locks.
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_nowait,
                                 isc_tpb_rec_version, isc_tpb_read_committed};
    m_transaction = m_attachment->startTransaction(status.get(), sizeof tpb, tpb);
    status.check();
}

BareCursor::~BareCursor()
{
    // Errors from commit and detach are never checked, so the destructor does not throw.
    Status status;
    if (m_transaction)
        m_transaction->commit(status.get());
    if (m_attachment)
        m_attachment->detach(status.get());
}

qint64 BareCursor::fetchAll(const QString &sql)
{
    Status status;
    IStatement *statement = m_attachment->prepare(status.get(), m_transaction, 0, sql.toUtf8().constData(),
                                                  3, IStatement::PREPARE_PREFETCH_METADATA);
    status.check();
    IMessageMetadata *metadata = statement->getOutputMetadata(status.get());
    status.check();
    // One buffer of the output message's length holds each row in turn.
    std::vector<unsigned char> buffer(metadata->getMessageLength(status.get()));
    IResultSet *cursor = statement->openCursor(status.get(), m_transaction, nullptr, nullptr, metadata, 0);
    status.check();
    qint64 rows = 0;
    // The loop ends on anything other than a fetched row, so the check after it tells the end of
    // the data from an error.
    while (cursor->fetchNext(status.get(), buffer.data()) == IStatus::RESULT_OK)
        ++rows;
    status.check();
    cursor->close(status.get());
    metadata->release();
    statement->free(status.get());
    return rows;
}
