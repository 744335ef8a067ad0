/*
 * Creates the registry file's schema, then writes the administrator user and the first FIRMA_TANIM
 * row in one transaction and commits it. The ScratchDatabase guard drops the new file if anything
 * throws before keep() is reached.
 */
#include "InstallationRegistry.h"

#include "DatabaseSchema.h"
#include "RegistryUser.h"
#include "ScratchDatabase.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

using namespace Qt::StringLiterals;

void InstallationRegistry::create(const fb::ConnectionParams &registry, const InstallationAccount &account,
                                  const QString &dataYol)
{
    DatabaseSchema::createRegistryFile(registry);
    ScratchDatabase unfinished(registry);
    fb::Database database;
    database.setParams(registry);
    database.open();
    fb::Transaction transaction(database);
    // The first user administers the installation: nobody else could.
    RegistryUser::save(transaction, account.userName, account.password, UserRights::all());
    fb::Query insert(transaction);
    insert.setSql(u"INSERT INTO FIRMA_TANIM (ID, FIRMA_KODU, DATA_YOL)"
                  " VALUES (NEXT VALUE FOR GEN_FIRMA_TANIM_ID, :FIRMA_KODU, :DATA_YOL)"_s);
    insert.setParam(u"FIRMA_KODU"_s, account.companyCode);
    insert.setParam(u"DATA_YOL"_s, dataYol);
    insert.exec();
    transaction.commit();
    database.close();
    // Reached only after the commit and close have succeeded; until then an exception leaves the
    // guard to drop the half-made file.
    unfinished.keep();
}
