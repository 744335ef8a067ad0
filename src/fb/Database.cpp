/*
 * Manages one attachment to a database and the transactions registered on it. open() and create()
 * go through attach(), which builds the parameter block, attaches or creates through the
 * dispatcher and applies the session context. close() commits every active transaction, then
 * detaches, emitting aboutToClose and closed. After noteFailure() marks a connection lost, close()
 * drops it instead and rethrows. reconnect() drops the attachment and attaches again.
 */
#include "Database.h"

#include "ClientStatus.h"
#include "Error.h"
#include "Query.h"
#include "Transaction.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace fb {

namespace {

// The page size applies only when a database is created.
constexpr int kPageSize = 16384;

// The parameter block every attachment uses; a new database additionally
// gets its page size and default character set.
QByteArray buildDpb(const ConnectionParams &params, bool forCreate)
{
    ClientStatus status;
    Firebird::IXpbBuilder *builder = status.call([](auto *s) {
        return ClientStatus::util()->getXpbBuilder(s, Firebird::IXpbBuilder::DPB, nullptr, 0);
    });
    QByteArray dpb;
    try {
        status.call([&](auto *s) {
            // This tag marks the path as UTF-8, which matches the path.toUtf8() that attach()
            // passes.
            builder->insertTag(s, isc_dpb_utf8_filename);
            if (!params.user.isEmpty())
                builder->insertString(s, isc_dpb_user_name, params.user.toUtf8().constData());
            if (!params.password.isEmpty())
                builder->insertString(s, isc_dpb_password, params.password.toUtf8().constData());
            builder->insertString(s, isc_dpb_lc_ctype, "UTF8");
            builder->insertInt(s, isc_dpb_sql_dialect, 3);
            if (forCreate) {
                builder->insertInt(s, isc_dpb_page_size, kPageSize);
                builder->insertString(s, isc_dpb_set_db_charset, "UTF8");
            }
            dpb = QByteArray(reinterpret_cast<const char *>(builder->getBuffer(s)),
                             builder->getBufferLength(s));
        });
    } catch (...) {
        builder->dispose();
        throw;
    }
    builder->dispose();
    return dpb;
}

QMap<QString, QString> &processSessionContext()
{
    // A single map shared by every Database in the process.
    static QMap<QString, QString> values;
    return values;
}

} // namespace

Database::Database(QObject *parent)
    : QObject(parent)
{
}

Database::~Database()
{
    try {
        close();
    } catch (const Error &) {
        // If close() throws, abandon() rolls back and detaches without throwing, so the destructor
        // never lets an exception out.
        abandon();
    }
    // Transactions that are still registered are told to forget this database, so none of them
    // keeps a pointer to it.
    for (Transaction *t : std::as_const(m_transactions))
        t->forgetDatabase();
}

void Database::setParams(const ConnectionParams &params)
{
    m_params = params;
}

void Database::setPath(const QString &path)
{
    m_params.path = path;
}

void Database::setSessionContext(const QMap<QString, QString> &values)
{
    m_sessionContext = values;
    // While detached, the values are only stored, and attach() applies them next time.
    if (m_attachment)
        applySessionContext();
}

void Database::setProcessSessionContext(const QMap<QString, QString> &values)
{
    processSessionContext() = values;
}

void Database::open()
{
    // Does nothing while attached, so a new path takes effect only after close().
    if (!m_attachment)
        attach(false);
}

void Database::create()
{
    close();
    // Only a local path is checked for an existing file; a server path goes straight to create.
    if (!m_params.isRemote() && QFileInfo::exists(m_params.path))
        throw Error(QStringLiteral("Veri tabanı dosyası zaten var: %1").arg(m_params.path));
    attach(true);
}

void Database::attach(bool creating)
{
    const QByteArray dpb = buildDpb(m_params, creating);
    const QByteArray path = m_params.path.toUtf8();
    const auto *dpbBytes = reinterpret_cast<const unsigned char *>(dpb.constData());
    Firebird::IProvider *provider = ClientStatus::master()->getDispatcher();
    // The scope guard releases the provider whether the attach succeeds or throws.
    const auto releaseProvider = qScopeGuard([provider] { provider->release(); });
    ClientStatus status;
    m_attachment = status.call([&](auto *s) {
        return creating ? provider->createDatabase(s, path.constData(), unsigned(dpb.size()), dpbBytes)
                        : provider->attachDatabase(s, path.constData(), unsigned(dpb.size()), dpbBytes);
    });
    // A fresh attachment clears any earlier loss.
    m_lost = false;
    try {
        applySessionContext();
    } catch (const Error &) {
        // If the context fails, the new attachment is detached again, and the caller gets the
        // error with no connection left open.
        abandon();
        throw;
    }
}

void Database::applySessionContext()
{
    QMap<QString, QString> values = processSessionContext();
    // The database's own values override process values with the same key: process {A:1, B:2} with
    // own {B:3} gives {A:1, B:3}.
    values.insert(m_sessionContext);
    if (values.isEmpty())
        return;
    // Each value is set through one query in a single transaction, committed once after all of
    // them.
    Transaction transaction(*this);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        Query::scalar(transaction,
                      QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', CAST(:NAME AS VARCHAR(80)), "
                                     "CAST(:CONTEXT_VALUE AS VARCHAR(255))) FROM RDB$DATABASE"),
                      {{QStringLiteral("NAME"), it.key()}, {QStringLiteral("CONTEXT_VALUE"), it.value()}});
    }
    transaction.commit();
}

void Database::close()
{
    // Neither attached nor lost: it returns at once and emits no signals.
    if (!m_attachment && !m_lost)
        return;
    emit aboutToClose();
    try {
        // A lost connection goes straight to the catch block, without trying any commit.
        if (m_lost)
            throw Error::connectionLost();
        // Index loop: a slot reacting to committed() may create or drop transactions.
        for (qsizetype i = 0; i < m_transactions.size(); ++i) {
            if (m_transactions.at(i)->isActive())
                m_transactions.at(i)->commit();
        }
    } catch (const Error &) {
        // Work the server never committed cannot be committed now; the
        // connection ends without it, and the caller hears why.
        if (!m_lost)
            throw;
        dropAttachment();
        // Clearing the flag makes a later close() return at once.
        m_lost = false;
        emit closed();
        throw;
    }
    ClientStatus status;
    try {
        status.call([&](auto *s) { m_attachment->detach(s); });
    } catch (const Error &) {
        // A lost connection cannot be detached cleanly; the handle is dead either way.
        m_attachment->release();
        m_attachment = nullptr;
        emit closed();
        throw;
    }
    m_attachment = nullptr;
    emit closed();
}

void Database::noteFailure(const Error &error)
{
    // Only the first loss on an attached connection is reported. Repeats and errors of other kinds
    // are ignored.
    if (m_lost || !m_attachment || !error.isConnectionLost())
        return;
    m_lost = true;
    emit connectionLost();
}

void Database::reconnect()
{
    // Transactions forget their old handles before the attachment goes. If attach() then throws,
    // reconnected is not emitted and the database stays detached.
    dropAttachment();
    attach(false);
    emit reconnected();
}

void Database::dropAttachment() noexcept
{
    // attachmentDropped is emitted before any handle is forgotten.
    emit attachmentDropped();
    for (Transaction *t : std::as_const(m_transactions))
        t->forgetHandle();
    if (m_attachment) {
        m_attachment->release();
        m_attachment = nullptr;
    }
}

// Opens if needed, rolls back rather than commits every active transaction, and deletes the
// database through the attachment.
void Database::drop()
{
    open();
    emit aboutToClose();
    for (qsizetype i = 0; i < m_transactions.size(); ++i) {
        if (m_transactions.at(i)->isActive())
            m_transactions.at(i)->rollback();
    }
    ClientStatus status;
    status.call([&](auto *s) { m_attachment->dropDatabase(s); });
    // Reached only if dropDatabase succeeds; a failure leaves m_attachment set.
    m_attachment = nullptr;
    emit closed();
}

// Never throws. A transaction whose rollback fails forgets its handle, and a failed detach falls
// back to release().
void Database::abandon() noexcept
{
    if (!m_attachment)
        return;
    for (Transaction *t : std::as_const(m_transactions)) {
        try {
            t->rollback();
        } catch (const Error &) {
            t->forgetHandle();
        }
    }
    ClientStatus status;
    try {
        status.call([&](auto *s) { m_attachment->detach(s); });
    } catch (const Error &) {
        m_attachment->release();
    }
    m_attachment = nullptr;
}

void Database::executeImmediate(const QString &sql)
{
    Transaction transaction(*this);
    const QByteArray text = sql.toUtf8();
    ClientStatus status;
    status.call([&](auto *s) {
        // Runs in dialect 3 inside a transaction of its own, which is committed only when execute
        // returns without an error.
        m_attachment->execute(s, transaction.handle(), 0, text.constData(), 3, nullptr, nullptr,
                              nullptr, nullptr);
    });
    transaction.commit();
}

void Database::registerTransaction(Transaction *t)
{
    // The registered list is what close() commits, what drop() and abandon() roll back, and what
    // dropAttachment() and the destructor notify.
    m_transactions.append(t);
}

void Database::unregisterTransaction(Transaction *t)
{
    m_transactions.removeOne(t);
}

} // namespace fb
