/*
 * save refuses a name longer than longestName, looks for a row with exactly that name, and either
 * inserts a new row or updates the found one. In both cases the password is hashed afresh and
 * every right flag is written as "True" or "False". The caller's transaction is left uncommitted.
 */
#include "RegistryUser.h"

#include "PasswordHash.h"
#include "SetupError.h"

#include "fb/Query.h"
#include "settings/FlagText.h"

using namespace Qt::StringLiterals;

RegistryUser::Outcome RegistryUser::save(fb::Transaction &registry, const QString &userName,
                                         const QString &password, const UserRights &rights)
{
    // Checked before any query runs, on the count of UTF-16 units.
    if (userName.size() > longestName)
        throw SetupError(u"Kullanıcı adı en çok %1 karakter olabilir."_s.arg(longestName));
    const QVariant id = existingId(registry, userName);
    fb::Query write(registry);
    write.setSql(id.isNull()
                     ? u"INSERT INTO KULLANICI (ID, KULLANICI_ADI, SIFRE, EKLE, SIL, DEGISTIR, INCELE, YONETICI)"
                       " VALUES (NEXT VALUE FOR GEN_FIRMA_TANIM_ID, :KULLANICI_ADI, :SIFRE, :EKLE, :SIL, :DEGISTIR,"
                       " :INCELE, :YONETICI)"_s
                     : u"UPDATE KULLANICI SET SIFRE = :SIFRE, EKLE = :EKLE, SIL = :SIL, DEGISTIR = :DEGISTIR,"
                       " INCELE = :INCELE, YONETICI = :YONETICI WHERE ID = :ID"_s);
    if (id.isNull())
        write.setParam(u"KULLANICI_ADI"_s, userName);
    else
        write.setParam(u"ID"_s, id);
    // A new salt each time, so a reset replaces the old hash even when the password is the same.
    write.setParam(u"SIFRE"_s, PasswordHash::hash(password));
    // One parameter for each right, bound under the column name that UserRights gives it.
    for (const UserRights::Right right : UserRights::allRights)
        write.setParam(UserRights::column(right), FlagText::of(rights.has(right)));
    write.exec();
    return id.isNull() ? Outcome::Added : Outcome::Reset;
}

// The database's comparison ignores trailing blanks, the login's does not.
QVariant RegistryUser::existingId(fb::Transaction &registry, const QString &userName)
{
    fb::Query query(registry);
    query.setSql(u"SELECT ID, KULLANICI_ADI FROM KULLANICI WHERE KULLANICI_ADI = :KULLANICI_ADI ORDER BY ID"_s);
    query.setParam(u"KULLANICI_ADI"_s, userName);
    query.exec();
    // For example, rows "ALI " and "ALI" both pass the SQL equality for "ALI"; only the exact one
    // is returned. Because of ORDER BY ID, the lowest key wins among exact matches.
    while (query.next()) {
        if (query.value(1).toString() == userName) {
            const QVariant id = query.value(0);
            query.close();
            return id;
        }
    }
    return {};
}
