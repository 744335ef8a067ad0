/*
 * Wraps one prepared statement with its cursor, its input message and one output row buffer.
 * prepare must come before execute. execute either opens a cursor for a select or runs the
 * statement at once, keeping its single output row pending, and fetch then hands out rows from
 * either source into the buffer that value and decimal read. Errors pass through reporting, which
 * tells the Database before rethrowing. release frees the server side and forget drops every
 * handle, so the object can be prepared again.
 */
#include "Statement.h"

#include "BlobIo.h"
#include "CellReader.h"
#include "Database.h"
#include "ParamSql.h"
#include "Transaction.h"

namespace fb {

// Runs f and rethrows any Error after noting it; a null database, as before any prepare, just
// rethrows.
template<typename F>
auto Statement::reporting(Database *database, F &&f)
{
    try {
        return f();
    } catch (const Error &error) {
        if (database)
            database->noteFailure(error);
        throw;
    }
}

Statement::~Statement()
{
    release();
}

void Statement::prepare(Transaction &transaction, const QString &sql)
{
    // Drops the earlier statement and cursor first, so a failed prepare leaves the object empty.
    release();
    reporting(&transaction.database(), [&] { prepareIn(transaction, sql); });
}

void Statement::prepareIn(Transaction &transaction, const QString &sql)
{
    // The names found are kept in m_paramNames only once the metadata has been read.
    const ParamSql parsed = ParamSql::parse(sql);
    const QByteArray text = parsed.positionalSql.toUtf8();
    Firebird::ITransaction *handle = transaction.handle();
    m_attachment = transaction.database().attachment();
    m_database = &transaction.database();
    m_status.call([&](auto *s) {
        m_statement = m_attachment->prepare(s, handle, 0, text.constData(), 3,
                                            Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    });
    try {
        m_status.call([&](auto *s) {
            const unsigned type = m_statement->getType(s);
            // Plain and FOR UPDATE selects go through a cursor; any other type runs with execute.
            m_select = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
            m_parameters = m_statement->getInputMetadata(s);
            Firebird::IMessageMetadata *output = m_statement->getOutputMetadata(s);
            try {
                m_result = ResultLayout(output);
            } catch (...) {
                output->release();
                throw;
            }
            output->release();
        });
    } catch (const Error &) {
        // Frees the statement prepared above, so a half-set-up statement is never kept.
        release();
        throw;
    }
    m_paramNames = parsed.names;
    // Zeroed buffer of the output message length; each fetch overwrites it in place.
    m_row.assign(m_result.messageLength(), 0);
}

void Statement::release() noexcept
{
    closeCursor();
    if (m_statement) {
        try {
            // On failure m_statement is still set, and forget releases it.
            m_status.call([&](auto *s) { m_statement->free(s); }); // releases on success
            m_statement = nullptr;
        } catch (const Error &) {
            // forget() lets go of what the server would not free.
        }
    }
    forget();
}

void Statement::forget() noexcept
{
    m_hasRow = false;
    m_pendingRow = false;
    if (m_cursor) {
        m_cursor->release();
        m_cursor = nullptr;
    }
    if (m_parameters) {
        m_parameters->release();
        m_parameters = nullptr;
    }
    if (m_statement) {
        m_statement->release();
        m_statement = nullptr;
    }
    m_result = ResultLayout();
    m_paramNames.clear();
    m_attachment = nullptr;
    m_database = nullptr;
    m_transaction = nullptr;
}

void Statement::execute(Transaction &transaction, const QVariantList &params)
{
    reporting(&transaction.database(), [&] { executeIn(transaction, params); });
}

void Statement::executeIn(Transaction &transaction, const QVariantList &params)
{
    Q_ASSERT(m_statement);
    closeCursor();
    m_pendingRow = false;
    m_rowsAffected = 0;
    m_transaction = transaction.handle();
    m_input.build(m_parameters, params, m_attachment, m_transaction);
    // Uses the metadata the input building produced when there is one, otherwise the statement's
    // own.
    Firebird::IMessageMetadata *inputMetadata = m_input.metadata() ? m_input.metadata() : m_parameters;
    Firebird::IMessageMetadata *output = m_result.metadata();
    m_status.call([&](auto *s) {
        if (m_select) {
            m_cursor = m_statement->openCursor(s, m_transaction, inputMetadata, m_input.buffer(),
                                               output, 0);
            return;
        }
        // A non-select that returns columns writes its single row into m_row now; m_pendingRow
        // lets the next fetch hand it out without a cursor.
        const bool hasOutput = m_result.columnCount() > 0;
        m_statement->execute(s, m_transaction, inputMetadata, m_input.buffer(),
                             hasOutput ? output : nullptr, hasOutput ? m_row.data() : nullptr);
        m_pendingRow = hasOutput;
        m_rowsAffected = qint64(m_statement->getAffectedRecords(s));
    });
}

bool Statement::fetch()
{
    // The first fetch after such an execute returns the stored row; the next finds no cursor and
    // returns false.
    if (m_pendingRow) {
        m_pendingRow = false;
        m_hasRow = true;
        return true;
    }
    m_hasRow = false;
    if (!m_cursor)
        return false;
    const int result = reporting(m_database, [&] {
        return m_status.call([&](auto *s) { return m_cursor->fetchNext(s, m_row.data()); });
    });
    // Any result other than OK, end of data included, closes the cursor, so later fetches return
    // false at once.
    if (result != Firebird::IStatus::RESULT_OK) {
        closeCursor();
        return false;
    }
    m_hasRow = true;
    return true;
}

void Statement::closeCursor() noexcept
{
    m_hasRow = false;
    if (!m_cursor)
        return;
    try {
        m_status.call([&](auto *s) { m_cursor->close(s); }); // releases on success
    } catch (const Error &) {
        // When close fails the cursor is only released, which keeps this noexcept.
        m_cursor->release();
    }
    m_cursor = nullptr;
}

QVariant Statement::value(int column) const
{
    Q_ASSERT(m_hasRow);
    return CellReader::value(m_result.columns()[size_t(column)], m_result.fields().at(column),
                             m_row.data(), [this](const ISC_QUAD &id) { return readBlob(id); });
}

Decimal Statement::decimal(int column) const
{
    Q_ASSERT(m_hasRow);
    const ResultColumn &cell = m_result.columns()[size_t(column)];
    const Field &field = m_result.fields().at(column);
    // A null gives zero at the field's scale; types other than Integer and Decimal give a default
    // Decimal.
    if (CellReader::isNull(cell, m_row.data()))
        return {0, field.scale};
    if (field.type == Field::Type::Integer || field.type == Field::Type::Decimal)
        return {CellReader::units(cell, m_row.data()), field.scale};
    return {};
}

QByteArray Statement::readBlob(const ISC_QUAD &id) const
{
    // Reads through the attachment and the transaction handle of the last execute.
    return BlobIo::read(m_attachment, m_transaction, id);
}

} // namespace fb
