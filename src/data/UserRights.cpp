/*
 * Maps the five rights to KULLANICI columns and keeps them in a bool array indexed by the enum.
 * ofUser() first asks whether any administrator exists. With none, it returns every right.
 * Otherwise it reads the flags of the user's lowest-id row and turns each flag text into a bool.
 */
#include "UserRights.h"

#include "fb/Query.h"
#include "settings/FlagText.h"

using namespace Qt::StringLiterals;

QString UserRights::column(Right right)
{
    switch (right) {
    case Right::Ekle:
        return u"EKLE"_s;
    case Right::Degistir:
        return u"DEGISTIR"_s;
    case Right::Sil:
        return u"SIL"_s;
    case Right::Incele:
        return u"INCELE"_s;
    case Right::Yonetici:
        return u"YONETICI"_s;
    }
    // Reached only for a value outside the enum, which yields an empty column name.
    return {};
}

UserRights UserRights::all()
{
    UserRights rights;
    for (const Right right : allRights)
        rights.set(right, true);
    return rights;
}

UserRights UserRights::newUserDefaults()
{
    UserRights rights;
    rights.set(Right::Ekle, true);
    rights.set(Right::Degistir, true);
    rights.set(Right::Incele, true);
    return rights;
}

UserRights UserRights::ofUser(fb::Transaction &registry, const QString &userName)
{
    // As long as no row is an administrator, the user's own row is never read.
    if (!registryHasAdministrator(registry))
        return all();
    fb::Query query(registry);
    query.setSql(u"SELECT FIRST 1 EKLE, DEGISTIR, SIL, INCELE, YONETICI FROM KULLANICI "
                 "WHERE KULLANICI_ADI = :AD ORDER BY ID"_s);
    query.setParam(u"AD"_s, userName);
    query.exec();
    UserRights rights;
    // A name with no row returns all five rights withheld.
    if (!query.next())
        return rights;
    for (const Right right : allRights)
        rights.set(right, FlagText::isOn(query.value(column(right)).toString()));
    query.close();
    return rights;
}

bool UserRights::registryHasAdministrator(fb::Transaction &registry)
{
    // This check counts only the exact text 'True'; it does not go through FlagText.
    return !fb::Query::scalar(registry, u"SELECT FIRST 1 ID FROM KULLANICI WHERE YONETICI = 'True'"_s).isNull();
}

bool UserRights::has(Right right) const
{
    // The enum's order is the array index: Ekle is 0 and Yonetici is 4, which fits the five slots
    // of m_granted.
    return m_granted[static_cast<int>(right)];
}

void UserRights::set(Right right, bool granted)
{
    m_granted[static_cast<int>(right)] = granted;
}
