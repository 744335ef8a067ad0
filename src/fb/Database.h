#pragma once

#include "ConnectionParams.h"

#include <QList>
#include <QMap>
#include <QObject>

namespace Firebird { class IAttachment; class IMaster; class IStatus; }

namespace fb {

class Error;
class Transaction;
class Dataset;

// One attachment to one database file, SQL dialect 3, character set UTF8 for
// every text that crosses the connection.
//
// close() commits every transaction still active on the connection (the
// behaviour a closing connection has in this program), closes every dataset
// and query, then detaches.
//
// A connection whose server stopped answering is lost: the first failure that
// tells so (noteFailure) emits connectionLost(), and every transaction fails
// at once from then on. reconnect() drops the dead attachment and attaches
// again; what was not committed before the loss is gone.
class Database : public QObject
{
    Q_OBJECT
public:
    explicit Database(QObject *parent = nullptr);
    ~Database() override; // closes

    void setParams(const ConnectionParams &params);
    const ConnectionParams &params() const { return m_params; }
    void setPath(const QString &path); // only the file name / server address

    // Values the database's own code reads with RDB$GET_CONTEXT('USER_SESSION',
    // name). They live as long as an attachment, so they are kept here and
    // set again on every attach; set while open, they apply at once.
    // Throws Error when applying them to the open attachment fails.
    void setSessionContext(const QMap<QString, QString> &values);
    const QMap<QString, QString> &sessionContext() const { return m_sessionContext; }
    // Values every attachment of this process sets on connecting, before its
    // own, which win over them: who works at this desk, for every
    // connection the process makes. Applies to attachments made afterwards.
    static void setProcessSessionContext(const QMap<QString, QString> &values);

    void open();  // throws Error; no-op when open
    // Commits open transactions; no-op when closed. On a lost connection it
    // closes without the commits and throws the loss.
    void close();
    bool isOpen() const { return m_attachment != nullptr; }

    bool isConnectionLost() const { return m_lost; }
    // Every failure of a call on this connection passes here; the first one
    // that tells of a lost connection marks it lost.
    void noteFailure(const Error &error);
    // Forgets the dead attachment without a word to the server (transaction
    // handles, the statements of datasets and queries; datasets keep their
    // rows and edits) and attaches again with the same parameters and
    // session context. Throws Error while the server cannot be reached; the
    // connection stays lost then.
    void reconnect();

    // Creates a new empty database file (dialect 3, default character set
    // UTF8, page size 16384) and leaves this object attached to it.
    // Throws Error if the file exists or cannot be created.
    void create();

    // Deletes the attached database file, through the server when the file
    // is on one, and leaves this object closed. Throws Error, for one when
    // another connection is attached to the file.
    void drop();

    // Runs one statement (DDL or DML without result) in a transaction of its
    // own that is committed at once. For schema creation and tools.
    void executeImmediate(const QString &sql);

    Firebird::IAttachment *attachment() const { return m_attachment; }

signals:
    void aboutToClose(); // datasets and queries release their statements here
    void closed();
    void connectionLost();
    void attachmentDropped(); // datasets and queries forget their statements here
    void reconnected(); // attached again after the connection was lost

private:
    void attach(bool creating);
    void applySessionContext();

    friend class Transaction;
    void registerTransaction(Transaction *t);
    void unregisterTransaction(Transaction *t);
    void abandon() noexcept; // rolls back and detaches without reporting, for the destructor
    void dropAttachment() noexcept; // the server is gone: nothing is asked of it

    ConnectionParams m_params;
    QMap<QString, QString> m_sessionContext;
    Firebird::IAttachment *m_attachment = nullptr;
    QList<Transaction *> m_transactions;
    bool m_lost = false;
};

} // namespace fb
