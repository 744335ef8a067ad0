/*
 * Keeps a test's database files inside this object's temporary folder. It either creates a file
 * and runs the given statements on it one at a time, or attaches to a file that already exists.
 * Only the path and user are set in the parameters.
 */
#include "TestDatabase.h"

fb::ConnectionParams TestDatabase::params(const QString &fileName) const
{
    fb::ConnectionParams params;
    params.path = m_dir.filePath(fileName);
    params.user = QStringLiteral("SYSDBA");
    return params;
}

std::unique_ptr<fb::Database> TestDatabase::create(const QStringList &ddl, const QString &fileName) const
{
    auto database = std::make_unique<fb::Database>();
    database->setParams(params(fileName));
    database->create();
    for (const QString &statement : ddl)
        database->executeImmediate(statement);
    return database;
}

std::unique_ptr<fb::Database> TestDatabase::attach(const QString &fileName) const
{
    auto database = std::make_unique<fb::Database>();
    database->setParams(params(fileName));
    database->open();
    return database;
}
