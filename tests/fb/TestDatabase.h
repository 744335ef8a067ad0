#pragma once

#include "fb/ConnectionParams.h"
#include "fb/Database.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Real database files for one test, in a folder removed afterwards.
class TestDatabase
{
public:
    fb::ConnectionParams params(const QString &fileName = QStringLiteral("test.fdb")) const;

    // Creates the file, runs `ddl` statement by statement and returns the open database.
    std::unique_ptr<fb::Database> create(const QStringList &ddl,
                                         const QString &fileName = QStringLiteral("test.fdb")) const;
    // A second, independent attachment to an existing file.
    std::unique_ptr<fb::Database> attach(const QString &fileName = QStringLiteral("test.fdb")) const;

private:
    QTemporaryDir m_dir;
};
