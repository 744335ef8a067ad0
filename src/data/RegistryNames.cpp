#include "RegistryNames.h"

#include "fb/Query.h"

using namespace Qt::StringLiterals;

bool RegistryNames::companyCodeTaken(fb::Transaction &registry, const QString &code, const QVariant &ownId)
{
    return taken(registry, u"FIRMA_TANIM"_s, u"FIRMA_KODU"_s, code, ownId);
}

bool RegistryNames::userNameTaken(fb::Transaction &registry, const QString &name, const QVariant &ownId)
{
    return taken(registry, u"KULLANICI"_s, u"KULLANICI_ADI"_s, name, ownId);
}

bool RegistryNames::taken(fb::Transaction &registry, const QString &table, const QString &column,
                          const QString &text, const QVariant &ownId)
{
    // SQL equality also holds for texts that differ in trailing blanks (and
    // in letter case under a case-blind collation), so it only narrows the
    // rows down; the login's exact comparison decides.
    fb::Query query(registry);
    query.setSql(u"SELECT "_s + column + u" FROM "_s + table + u" WHERE "_s + column
                 + u" = :TEXT AND ID IS DISTINCT FROM :OWN_ID"_s);
    query.setParam(u"TEXT"_s, text);
    query.setParam(u"OWN_ID"_s, ownId);
    query.exec();
    while (query.next()) {
        if (query.value(0).toString() == text) {
            query.close();
            return true;
        }
    }
    return false;
}
