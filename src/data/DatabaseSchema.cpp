#include "DatabaseSchema.h"

#include "AuditTrailSchema.h"
#include "ChangeEventSchema.h"
#include "RowVersionSchema.h"
#include "SqlScript.h"

#include "fb/Database.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

QStringList scriptStatements(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing schema resource %s", qPrintable(resource));
    return SqlScript::split(QString::fromUtf8(file.readAll()));
}

void run(fb::Database &database, const QStringList &statements)
{
    for (const QString &statement : statements)
        database.executeImmediate(statement);
}

} // namespace

QStringList DatabaseSchema::registryStatements()
{
    return scriptStatements(u":/schema/firma.sql"_s);
}

QStringList DatabaseSchema::companyStatements()
{
    return scriptStatements(u":/schema/data.sql"_s);
}

void DatabaseSchema::createRegistry(fb::Database &database)
{
    run(database, registryStatements());
    AuditTrailSchema::installRegistry(database);
}

void DatabaseSchema::createCompany(fb::Database &database)
{
    run(database, companyStatements());
    RowVersionSchema::install(database);
    AuditTrailSchema::installCompany(database);
    ChangeEventSchema::installCompany(database);
}

void DatabaseSchema::createRegistryFile(const fb::ConnectionParams &params)
{
    fb::Database database;
    database.setParams(params);
    database.create();
    createRegistry(database);
    database.close();
}

void DatabaseSchema::createCompanyFile(const fb::ConnectionParams &params)
{
    fb::Database database;
    database.setParams(params);
    database.create();
    createCompany(database);
    database.close();
}
