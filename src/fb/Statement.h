#pragma once

#include "ClientStatus.h"
#include "Decimal.h"
#include "InputMessage.h"
#include "ResultLayout.h"

#include <QStringList>
#include <QVariant>
#include <vector>

namespace Firebird { class IAttachment; class IResultSet; class IStatement; class ITransaction; }

namespace fb {

class Database;
class Transaction;

// One prepared statement with named parameters: executes with values given
// in the order of paramNames(), and walks its result rows in a message buffer.
// A select opens a cursor; a statement with a single output row (RETURNING,
// EXECUTE PROCEDURE) offers that row to fetch().
class Statement
{
public:
    Statement() = default;
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void prepare(Transaction &transaction, const QString &sql);
    bool isPrepared() const { return m_statement != nullptr; }
    void release() noexcept; // frees the server's statement (connection closing)
    // Drops the handles of a lost connection without a word to the server,
    // which has forgotten them already; the next use prepares again.
    void forget() noexcept;

    const QStringList &paramNames() const { return m_paramNames; }
    const ResultLayout &result() const { return m_result; }
    bool isSelect() const { return m_select; }

    void execute(Transaction &transaction, const QVariantList &params);
    bool fetch(); // false at the end, the cursor is closed then
    void closeCursor() noexcept;
    bool hasRow() const { return m_hasRow; }
    const unsigned char *row() const { return m_row.data(); }
    QVariant value(int column) const; // of the current row; blobs are read here
    Decimal decimal(int column) const; // exact; integers get scale 0, others 0
    qint64 rowsAffected() const { return m_rowsAffected; }

    QByteArray readBlob(const ISC_QUAD &id) const;

private:
    // Runs a call into the client; a failure that tells of a lost connection
    // reaches the database object before it reaches the caller.
    template<typename F>
    auto reporting(Database *database, F &&f);
    void prepareIn(Transaction &transaction, const QString &sql);
    void executeIn(Transaction &transaction, const QVariantList &params);

    Database *m_database = nullptr; // of the last preparation
    Firebird::IAttachment *m_attachment = nullptr;
    Firebird::ITransaction *m_transaction = nullptr; // of the last execution
    Firebird::IStatement *m_statement = nullptr;
    Firebird::IResultSet *m_cursor = nullptr;
    Firebird::IMessageMetadata *m_parameters = nullptr;
    QStringList m_paramNames;
    ResultLayout m_result;
    bool m_select = false;
    bool m_pendingRow = false; // single output row of an executed non-select
    bool m_hasRow = false;
    qint64 m_rowsAffected = 0;
    std::vector<unsigned char> m_row;
    InputMessage m_input;
    ClientStatus m_status;
};

} // namespace fb
