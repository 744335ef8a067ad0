#pragma once

#include <QStringList>

namespace fb { class Database; }

// The data definitions of the program's two kinds of database: the company
// registry "FIRMA.FDB" and the company data database (its template
// "Bos_Data/DATA.FDB" and every copy of it).
class DatabaseSchema
{
public:
    static QStringList registryStatements();
    static QStringList companyStatements();

    // Runs the statements on a freshly created, open database; each one is
    // committed on its own. Throws fb::Error with the client's text.
    static void createRegistry(fb::Database &database);
    static void createCompany(fb::Database &database);
};
