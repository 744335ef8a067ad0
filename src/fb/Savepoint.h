#pragma once

namespace fb {

class Transaction;

// Makes a series of statements all-or-nothing inside a transaction that
// stays open: rolled back to on destruction unless released.
class Savepoint
{
public:
    explicit Savepoint(Transaction &transaction); // throws Error
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    void release(); // throws Error

private:
    void run(const char *sql);

    Transaction &m_transaction;
    bool m_open = true;
};

} // namespace fb
