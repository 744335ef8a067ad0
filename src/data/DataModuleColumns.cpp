/*
 * Supplies, for each table a data module edits, its column names in the order the modifying
 * statements bind them by name, with the key ID first. Each call builds and returns a new list.
 */
#include "DataModuleColumns.h"

using namespace Qt::StringLiterals;

namespace DataModuleColumns {

// DATA_YOL holds the company database's name as CompanyDatabaseFile::nameFor builds it, e.g.
// "2024_14_05_33".
QStringList firmaTanim()
{
    return {u"ID"_s, u"FIRMA_KODU"_s, u"UNVANI"_s, u"ADRES_1"_s, u"ADRES_2"_s, u"POSTA_KODU"_s,
            u"ILCE"_s, u"IL"_s, u"TELEFON_1"_s, u"TELEFON_2"_s, u"FAKS"_s, u"GSM"_s,
            u"VERGI_DAIRESI"_s, u"VERGI_NO"_s, u"WEB_ADRESI"_s, u"EMAIL_ADRESI"_s,
            u"OZEL_ALAN_1"_s, u"OZEL_ALAN_2"_s, u"OZEL_ALAN_3"_s, u"OZEL_ALAN_4"_s,
            u"DATA_YOL"_s, u"NOTLAR"_s};
}

// KULLANICI has no SURUM column, so its rows carry no row version; the rights flags follow the
// password.
QStringList kullanici()
{
    return {u"ID"_s, u"KULLANICI_ADI"_s, u"SIFRE"_s, u"EKLE"_s, u"SIL"_s, u"DEGISTIR"_s,
            u"INCELE"_s, u"YONETICI"_s};
}

// TELEFON_3 sits between TELEFON_1 and TELEFON_2 here and in senetBorclu; since this is the
// binding order, the listed order is the one used.
QStringList borclu()
{
    return {u"ID"_s, u"BORCLU"_s, u"OZEL_KOD"_s, u"ADRES_1"_s, u"ADRES_2"_s, u"VERGI_DAIRESI"_s,
            u"VERGI_NO"_s, u"TC_NO"_s, u"TELEFON_1"_s, u"TELEFON_3"_s, u"TELEFON_2"_s,
            u"NOTLAR"_s, u"SURUM"_s};
}

// The debtor card's fields are copied here, plus two guarantors (KEFIL and KEFIL2), with BORCLU_ID
// linking back to the card and SURUM last.
QStringList senetBorclu()
{
    return {u"ID"_s, u"BORCLU_ID"_s, u"BORCLU"_s, u"ADRES_1"_s, u"ADRES_2"_s,
            u"VERGI_DAIRESI"_s, u"VERGI_NO"_s, u"TC_NO"_s, u"TELEFON_1"_s, u"TELEFON_3"_s,
            u"TELEFON_2"_s, u"KEFIL"_s, u"KEFIL_ADRES_1"_s, u"KEFIL_ADRES_2"_s,
            u"KEFIL_TELEFON_1"_s, u"KEFIL_TELEFON_2"_s, u"KEFIL_TC_NO"_s, u"KEFIL_VD"_s,
            u"KEFIL_VN"_s, u"EK_BILGI_1"_s, u"EK_BILGI_2"_s, u"EK_BILGI_3"_s, u"EK_BILGI_4"_s,
            u"OZEL_KOD"_s, u"NOTLAR"_s, u"KEFIL2"_s, u"KEFIL2_ADRES_1"_s, u"KEFIL2_ADRES_2"_s,
            u"KEFIL2_TELEFON_1"_s, u"KEFIL2_TELEFON_2"_s, u"KEFIL2_TC_NO"_s, u"KEFIL2_VD"_s,
            u"KEFIL2_VN"_s, u"SURUM"_s};
}

QStringList senetTutar()
{
    return {u"ID"_s, u"SENET_BORCLU_ID"_s, u"VADE_TARIHI"_s, u"KAYIT_TARIHI"_s, u"TUTAR"_s,
            u"SENET_NO"_s, u"PARA_BIRIMI"_s, u"NOTLAR"_s, u"ODENDI"_s, u"TAKIP_NO"_s,
            u"YAZDIR"_s, u"CIKIS_YERI"_s, u"CIKIS_TARIHI"_s, u"SURUM"_s};
}

QStringList senetTahsilat()
{
    return {u"ID"_s, u"SENET_BORCLU_ID"_s, u"TARIH"_s, u"TUTAR"_s, u"PARA_BIRIMI"_s,
            u"NOTLAR"_s, u"TAHSILAT_NO"_s, u"SURUM"_s};
}

// SENET_AYAR and TANIMLAR have no SURUM, so neither takes part in row versioning.
QStringList senetAyar()
{
    return {u"ID"_s, u"SENEDIM"_s, u"FIRMA"_s, u"EMRUHAVALE"_s, u"ODEYECEGIM"_s, u"BEDEL"_s,
            u"MAHKEME"_s, u"KABUL"_s, u"LOGO"_s, u"SENET_SEKLI"_s};
}

QStringList tanimlar()
{
    return {u"ID"_s, u"TAKIP_NO"_s, u"DIP_NOT_1"_s, u"DIP_NOT_2"_s, u"GENEL_NOT"_s,
            u"TAHSILAT_NO"_s, u"PARA_BIRIMI"_s};
}

} // namespace DataModuleColumns
