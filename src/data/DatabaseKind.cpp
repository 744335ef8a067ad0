/*
 * Classifies a database by the names of its user tables. It opens a connection, lists every
 * non-system relation and checks the company set first, then the registry set. A file holding both
 * sets counts as a company database, and one lacking any listed table of either set is Unknown.
 */
#include "DatabaseKind.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QStringList companyTables = {u"BORCLU"_s, u"SENET_BORCLU"_s, u"SENET_TUTAR"_s,
                                   u"SENET_TAHSILAT"_s, u"SENET_AYAR"_s, u"TANIMLAR"_s};
const QStringList registryTables = {u"FIRMA_TANIM"_s, u"KULLANICI"_s};

bool holdsAll(const QSet<QString> &tables, const QStringList &wanted)
{
    return std::all_of(wanted.begin(), wanted.end(), [&](const QString &t) { return tables.contains(t); });
}

} // namespace

DatabaseKind::Kind DatabaseKind::of(const fb::ConnectionParams &database)
{
    fb::Database connection;
    connection.setParams(database);
    connection.open();
    fb::Transaction transaction(connection);
    fb::Query query(transaction);
    // TRIM strips the padding of the catalogue's fixed-width names so they compare equal to the
    // plain names above.
    query.setSql(u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s);
    query.exec();
    QSet<QString> tables;
    while (query.next())
        tables.insert(query.value(0).toString());
    query.close();
    transaction.commit();
    if (holdsAll(tables, companyTables))
        return Company;
    if (holdsAll(tables, registryTables))
        return Registry;
    return Unknown;
}

QString DatabaseKind::describe(Kind kind)
{
    switch (kind) {
    case Company:
        return u"şirket veri tabanı"_s;
    case Registry:
        return u"firma kayıt veri tabanı (FIRMA.FDB)"_s;
    case Unknown:
        break;
    }
    // Reached for Unknown and for any value outside the enum.
    return u"bu programa ait olmayan bir veri tabanı"_s;
}
