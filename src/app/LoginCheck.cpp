#include "LoginCheck.h"

#include "data/PasswordHash.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Query.h"

using namespace Qt::StringLiterals;

namespace {

// An empty field must not match a code or name that was left null.
QVariant exactText(const QString &text)
{
    return text.isNull() ? QVariant(u""_s) : QVariant(text);
}

} // namespace

LoginCheck::Result LoginCheck::run(TFrm_DataModule_Firma &registry, const QString &companyCode,
                                   const QString &userName, const QString &password)
{
    // Another window may have changed companies or users since the last look.
    registry.Tbl_Kullanicilar.close();
    registry.Tbl_Kullanicilar.open();
    registry.Tbl_Firmalar.close();
    registry.Tbl_Firmalar.open();

    if (!registry.Tbl_Firmalar.locate(u"FIRMA_KODU"_s, exactText(companyCode)))
        return Result::Ignored;
    if (userName.isEmpty() || password.isEmpty())
        return Result::Ignored;
    if (!registry.Tbl_Kullanicilar.locate(u"KULLANICI_ADI"_s, exactText(userName)))
        return Result::UnknownUser;
    if (!passwordMatches(registry, password))
        return Result::WrongPassword;
    return Result::Accepted;
}

bool LoginCheck::passwordMatches(TFrm_DataModule_Firma &registry, const QString &password)
{
    const QString stored = registry.Tbl_Kullanicilar.text(u"SIFRE"_s);
    if (PasswordHash::isHash(stored))
        return PasswordHash::verify(password, stored);
    // Rows written before passwords were hashed, or typed in by hand.
    if (stored != password)
        return false;
    storeHashed(registry, password);
    return true;
}

void LoginCheck::storeHashed(TFrm_DataModule_Firma &registry, const QString &password)
{
    fb::Query update(registry.IBTransaction);
    update.setSql(u"UPDATE KULLANICI SET SIFRE = :SIFRE WHERE ID = :ID"_s);
    update.setParam(u"SIFRE"_s, PasswordHash::hash(password));
    update.setParam(u"ID"_s, registry.Tbl_Kullanicilar.value(u"ID"_s));
    update.exec();
    registry.IBTransaction.commitRetaining();
}
