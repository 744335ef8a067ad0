#pragma once

// A fresh database of either kind for each schema test. Creating one runs
// the whole schema, so each kind is created once per test program and every
// test works on a copy of its own.

#include "data/DatabaseSchema.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

enum class Kind { Registry, Company };

class SchemaTemplates
{
public:
    QString path(Kind kind)
    {
        const QString path = m_dir.filePath(kind == Kind::Registry ? u"firma.fdb"_s : u"data.fdb"_s);
        if (!QFileInfo::exists(path)) {
            fb::Database database;
            database.setParams({path, u"SYSDBA"_s, u"test"_s});
            database.create();
            if (kind == Kind::Registry)
                DatabaseSchema::createRegistry(database);
            else
                DatabaseSchema::createCompany(database);
        }
        return path;
    }

private:
    QTemporaryDir m_dir;
};

inline SchemaTemplates &templates()
{
    static SchemaTemplates instance;
    return instance;
}

// A fresh database of one kind in a temporary folder, with one transaction
// for the test's statements.
class SchemaDatabase
{
public:
    explicit SchemaDatabase(Kind kind)
    {
        const QString path = m_dir.filePath(u"test.fdb"_s);
        QFile::copy(templates().path(kind), path);
        m_database.setParams({path, u"SYSDBA"_s, u"test"_s});
        m_database.open();
        m_transaction = std::make_unique<fb::Transaction>(m_database);
    }

    fb::Transaction &transaction() { return *m_transaction; }

    void exec(const QString &sql, const QVariantHash &params = {})
    {
        fb::Query query(*m_transaction);
        query.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            query.setParam(it.key(), it.value());
        query.exec();
    }

    QVariant scalar(const QString &sql, const QVariantHash &params = {})
    {
        return fb::Query::scalar(*m_transaction, sql, params);
    }

    QStringList column(const QString &sql)
    {
        fb::Query query(*m_transaction);
        query.setSql(sql);
        query.exec();
        QStringList values;
        while (query.next())
            values += query.value(0).toString();
        return values;
    }

private:
    QTemporaryDir m_dir;
    fb::Database m_database;
    std::unique_ptr<fb::Transaction> m_transaction;
};
