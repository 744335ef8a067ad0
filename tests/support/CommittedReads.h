#pragma once

#include "fb/ConnectionParams.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QVariant>

// What another connection sees of a database: only committed work. Tests
// use it to tell a posted row from a saved one.
namespace CommittedReads {

// The first column of the first row of `sql`, read through a connection of its own.
inline QVariant scalar(const fb::ConnectionParams &params, const QString &sql)
{
    fb::Database other;
    other.setParams(params);
    other.open();
    fb::Transaction transaction(other);
    return fb::Query::scalar(transaction, sql);
}

// Runs `sql` through a connection of its own and commits it at once.
inline void execute(const fb::ConnectionParams &params, const QString &sql)
{
    fb::Database other;
    other.setParams(params);
    other.open();
    other.executeImmediate(sql);
}

} // namespace CommittedReads
