/*
 * Builds the program's two kinds of database from SQL scripts kept as Qt resources. Each script is
 * split into statements, and they run one after another through executeImmediate. The registry
 * then gets the audit trail; the company database also gets the row-version and change-event
 * pieces. The File variants first create the database file and pass it to the matching schema
 * function, so the file is kept only once the whole schema is in and the file is closed.
 */
#include "DatabaseSchema.h"

#include "AuditTrailSchema.h"
#include "ChangeEventSchema.h"
#include "RowVersionSchema.h"
#include "ScratchDatabase.h"
#include "SqlScript.h"

#include "fb/Database.h"

#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QStringList scriptStatements(const QString &resource)
{
    QFile file(resource);
    // A missing script ends the program at once. Without its schema, no database could be built.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing schema resource %s", qPrintable(resource));
    return SqlScript::split(QString::fromUtf8(file.readAll()));
}

void run(fb::Database &database, const QStringList &statements)
{
    for (const QString &statement : statements)
        database.executeImmediate(statement);
}

// A file whose schema broke off half-way would pass for a database of the
// program, so it goes again; a file that could not be made was never ours.
void createFile(const fb::ConnectionParams &params, void (*createSchema)(fb::Database &))
{
    std::optional<ScratchDatabase> unfinished;
    fb::Database database;
    database.setParams(params);
    database.create();
    // Emplaced only after create() has returned. keep() follows close(), so a throw from the
    // schema or from the close reaches the guard without keep().
    unfinished.emplace(params);
    createSchema(database);
    database.close();
    unfinished->keep();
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
    // The add-ons run after the base script, in this order. The registry gets only the audit
    // trail.
    RowVersionSchema::install(database);
    AuditTrailSchema::installCompany(database);
    ChangeEventSchema::installCompany(database);
}

void DatabaseSchema::createRegistryFile(const fb::ConnectionParams &params)
{
    createFile(params, &createRegistry);
}

void DatabaseSchema::createCompanyFile(const fb::ConnectionParams &params)
{
    createFile(params, &createCompany);
}
