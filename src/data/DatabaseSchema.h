#pragma once

#include <QStringList>

namespace fb { class Database; struct ConnectionParams; }

// The data definitions of the program's two kinds of database: the company
// registry "FIRMA.FDB" and the company data database (its template
// "Bos_Data/DATA.FDB" and every copy of it).
class DatabaseSchema
{
public:
    static QStringList registryStatements();
    static QStringList companyStatements();

    // Runs the statements on a freshly created, open database, then adds the
    // trail of changes (AuditTrailSchema); each one is committed on its own.
    // Throws fb::Error with the client's text.
    static void createRegistry(fb::Database &database);
    static void createCompany(fb::Database &database);

    // Creates the database file with its schema and leaves it closed; a
    // file whose schema failed is dropped again.
    static void createRegistryFile(const fb::ConnectionParams &params);
    static void createCompanyFile(const fb::ConnectionParams &params);
};
