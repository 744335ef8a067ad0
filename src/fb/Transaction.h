#pragma once

#include <QObject>

namespace Firebird { class ITransaction; }

namespace fb {

class Database;

// A transaction with the parameters every transaction of this program uses:
// write, nowait, rec_version, read_committed. It starts on first use.
//
// commitRetaining()/rollbackRetaining() keep the transaction context open;
// the program uses only those. commit()/rollback() end it (used by the
// connection's close and by tools).
class Transaction : public QObject
{
    Q_OBJECT
public:
    explicit Transaction(Database &database, QObject *parent = nullptr);
    ~Transaction() override; // rolls back an active transaction

    Database &database() const { return *m_database; }

    bool isActive() const { return m_handle != nullptr; }
    void start(); // no-op when active
    void commitRetaining();
    void rollbackRetaining();
    void commit();
    void rollback();

    // Started on demand.
    Firebird::ITransaction *handle();

signals:
    void committed();   // after commit or commitRetaining
    void rolledBack();  // after rollback or rollbackRetaining

private:
    friend class Database;
    // A failure telling of a lost connection reaches the database first.
    template<typename F>
    void callClient(F &&f);
    void forgetDatabase(); // the database object is being destroyed
    void forgetHandle();   // drops a handle the server can no longer end

    Database *m_database;
    Firebird::ITransaction *m_handle = nullptr;
};

} // namespace fb
