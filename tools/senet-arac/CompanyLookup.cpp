/*
 * Finds a company's data database from its code by reading the registry database of an
 * installation folder. registryLogin builds the registry login and, for a local folder, checks
 * that the file exists. companyDatabase attaches to the registry, reads one row in a short
 * transaction and turns its DATA_YOL into a path through DatabasePaths.
 */
#include "CompanyLookup.h"

#include "ConnectionAccount.h"

#include "data/SetupError.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "settings/DatabasePaths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

fb::ConnectionParams CompanyLookup::registryLogin(const QString &folder)
{
    const QString registry = DatabasePaths::registryDatabase(folder);
    const fb::ConnectionParams login = ConnectionAccount::forDatabase(registry);
    // A server's file is not to be seen from here: its attachment says when it is missing.
    if (!login.isRemote() && !QFileInfo::exists(registry))
        throw SetupError(u"Firma ve kullanıcı veri tabanı bulunamadı: %1"_s.arg(registry));
    return login;
}

QString CompanyLookup::companyDatabase(const QString &folder, const QString &companyCode)
{
    fb::Database database;
    database.setParams(registryLogin(folder));
    database.open();
    fb::Transaction transaction(database);
    // COALESCE turns a null DATA_YOL into an empty string. So a null result can only mean that no
    // row matched, and an empty string means the row exists but has no name. The two checks below
    // tell these cases apart.
    const QVariant dataYol = fb::Query::scalar(
        transaction, u"SELECT FIRST 1 COALESCE(DATA_YOL, '') FROM FIRMA_TANIM WHERE FIRMA_KODU = :FIRMA_KODU ORDER BY ID"_s,
        {{u"FIRMA_KODU"_s, companyCode}});
    // The transaction is committed and the registry closed before the result is checked, so the
    // errors below are thrown with the registry already detached.
    transaction.commit();
    database.close();
    if (dataYol.isNull())
        throw SetupError(u"'%1' kodlu firma bulunamadı."_s.arg(companyCode));
    if (dataYol.toString().isEmpty())
        throw SetupError(u"'%1' kodlu firmanın veri tabanı adı (DATA_YOL) boş."_s.arg(companyCode));
    // Only the name held in the row is stored. DatabasePaths places it relative to the folder.
    return DatabasePaths::companyDatabase(folder, dataYol.toString());
}
