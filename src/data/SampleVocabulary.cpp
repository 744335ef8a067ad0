/*
 * Holds the fixed word lists the sample people are built from. Each accessor returns a
 * function-local static list, built on its first call and kept until the program ends; C++ makes
 * that first build safe across threads. SampleRandom::pick chooses by position, so the order and
 * length of each list decide which word a seed yields, and editing a list changes the data a seed
 * gives. pick calls below(size), which needs a bound above zero, so no list may be left empty.
 */
#include "SampleVocabulary.h"

using namespace Qt::StringLiterals;

namespace SampleVocabulary {

// SamplePerson draws one of these, or two with fifteen percent chance, before the surname.
const QStringList &firstNames()
{
    static const QStringList names{
        u"AHMET"_s, u"MEHMET"_s, u"MUSTAFA"_s, u"ŞÜKRÜ"_s, u"IŞIL"_s, u"AYŞEGÜL"_s,
        u"ÇAĞLA"_s, u"GÜLŞEN"_s, u"İBRAHİM"_s, u"İSMAİL"_s, u"ÖMER"_s, u"ÖZGÜR"_s,
        u"ÜMİT"_s, u"ŞEYMA"_s, u"ÇİĞDEM"_s, u"DİLEK"_s, u"EMİNE"_s, u"FATMA"_s,
        u"HÜSEYİN"_s, u"HÜLYA"_s, u"IRMAK"_s, u"ILGAZ"_s, u"KÜBRA"_s, u"MERVE"_s,
        u"NURŞEN"_s, u"OĞUZ"_s, u"ÖZLEM"_s, u"RAMAZAN"_s, u"SEVGİ"_s, u"TUĞBA"_s,
        u"UĞUR"_s, u"YAĞMUR"_s, u"ZEYNEP"_s, u"BÜŞRA"_s, u"CEMİL"_s, u"DOĞAN"_s,
        u"ERDOĞAN"_s, u"GÖKHAN"_s, u"HAKAN"_s, u"İLKER"_s, u"KADİR"_s, u"LEVENT"_s,
        u"MÜGE"_s, u"NİLÜFER"_s, u"SELÇUK"_s, u"TÜLAY"_s, u"VOLKAN"_s, u"YUSUF"_s};
    return names;
}

// DOĞAN and ERDOĞAN appear here and among the first names, so a person can be named, for example,
// "DOĞAN DOĞAN".
const QStringList &surnames()
{
    static const QStringList names{
        u"ÇELİK"_s, u"ÖZTÜRK"_s, u"DOĞAN"_s, u"YILMAZ"_s, u"KAYA"_s, u"DEMİR"_s,
        u"ŞAHİN"_s, u"YILDIZ"_s, u"YILDIRIM"_s, u"AYDIN"_s, u"ÖZDEMİR"_s, u"ARSLAN"_s,
        u"KOÇ"_s, u"KURT"_s, u"ÖZKAN"_s, u"ŞİMŞEK"_s, u"POLAT"_s, u"ÇAKIR"_s,
        u"ERDOĞAN"_s, u"GÜNEŞ"_s, u"AKSOY"_s, u"KILIÇ"_s, u"TÜRKMEN"_s, u"AĞAOĞLU"_s,
        u"GÜLER"_s, u"BOZKURT"_s, u"KARAGÖZ"_s, u"İNCE"_s, u"IŞIK"_s, u"ÜNAL"_s,
        u"ÇETİN"_s, u"DURSUN"_s, u"SÖNMEZ"_s, u"TAŞ"_s, u"UÇAR"_s, u"ÖZGÜL"_s,
        u"KARAKUŞ"_s, u"BAŞARAN"_s, u"GÖKÇE"_s, u"ŞENOL"_s, u"ÇİFTÇİ"_s, u"ERGÜN"_s};
    return names;
}

// Every entry ends with "MAH.". SamplePerson joins one with a street and a house number, separated
// by spaces, into address1.
const QStringList &neighbourhoods()
{
    static const QStringList names{
        u"ATATÜRK MAH."_s, u"CUMHURİYET MAH."_s, u"FATİH MAH."_s, u"YENİŞEHİR MAH."_s,
        u"GÜZELYALI MAH."_s, u"İSTİKLAL MAH."_s, u"ÇAMLIK MAH."_s, u"BAĞLARBAŞI MAH."_s,
        u"ÇARŞI MAH."_s, u"ŞEHİTLER MAH."_s, u"KÜLTÜR MAH."_s, u"ÖRNEKKÖY MAH."_s,
        u"MİMAR SİNAN MAH."_s, u"YÜZÜNCÜYIL MAH."_s, u"GÖZTEPE MAH."_s, u"IHLAMUR MAH."_s};
    return names;
}

const QStringList &streets()
{
    static const QStringList names{
        u"İNÖNÜ CAD."_s, u"GAZİ MUSTAFA KEMAL BULVARI"_s, u"ÇİÇEK SOK."_s, u"GÜL SOK."_s,
        u"MENEKŞE SOK."_s, u"ŞEHİT ÖĞRETMEN SOK."_s, u"KIŞLA CAD."_s, u"BAĞDAT CAD."_s,
        u"ÇINAR SOK."_s, u"ÖZGÜRLÜK CAD."_s, u"LALE SOK."_s, u"IŞIKLAR CAD."_s,
        u"DEĞİRMEN SOK."_s, u"KÖPRÜBAŞI CAD."_s, u"ÜNİVERSİTE CAD."_s, u"HÜRRİYET CAD."_s};
    return names;
}

// The whole entry becomes address2. The tax office is drawn on its own, so it need not match the
// district.
const QStringList &districts()
{
    static const QStringList names{
        u"ÜSKÜDAR / İSTANBUL"_s, u"KADIKÖY / İSTANBUL"_s, u"ŞİŞLİ / İSTANBUL"_s,
        u"BAĞCILAR / İSTANBUL"_s, u"ÇANKAYA / ANKARA"_s, u"KEÇİÖREN / ANKARA"_s,
        u"KARŞIYAKA / İZMİR"_s, u"BORNOVA / İZMİR"_s, u"NİLÜFER / BURSA"_s,
        u"OSMANGAZİ / BURSA"_s, u"SELÇUKLU / KONYA"_s, u"ŞAHİNBEY / GAZİANTEP"_s,
        u"MURATPAŞA / ANTALYA"_s, u"SEYHAN / ADANA"_s, u"ATAKUM / SAMSUN"_s,
        u"ORTAHİSAR / TRABZON"_s, u"ODUNPAZARI / ESKİŞEHİR"_s, u"MERKEZ / ÇORUM"_s,
        u"MERKEZ / UŞAK"_s, u"MERKEZ / IĞDIR"_s};
    return names;
}

const QStringList &taxOffices()
{
    static const QStringList names{
        u"ÜSKÜDAR"_s, u"KADIKÖY"_s, u"ŞİŞLİ"_s, u"BEŞİKTAŞ"_s, u"ÇANKAYA"_s,
        u"KOCATEPE"_s, u"KARŞIYAKA"_s, u"BORNOVA"_s, u"NİLÜFER"_s, u"ÇEKİRGE"_s,
        u"SELÇUK"_s, u"ŞEHİTKAMİL"_s, u"ANTALYA KURUMLAR"_s, u"ZİYAPAŞA"_s,
        u"GAZİLER"_s, u"ÇORUM"_s, u"UŞAK"_s, u"IĞDIR"_s};
    return names;
}

// Short category words kept in upper case like the rest of the lists.
const QStringList &specialCodes()
{
    static const QStringList codes{u"PERAKENDE"_s, u"TOPTAN"_s, u"BAYİ"_s,
                                   u"PERSONEL"_s, u"ÖZEL MÜŞTERİ"_s, u"ŞUBE"_s};
    return codes;
}

// Each entry already starts with the label "İŞ YERİ: ", so the whole string is one finished text.
const QStringList &workplaces()
{
    static const QStringList names{
        u"İŞ YERİ: ÇAĞDAŞ TEKSTİL LTD. ŞTİ."_s, u"İŞ YERİ: GÜNEŞ GIDA A.Ş."_s,
        u"İŞ YERİ: ÖZKAN İNŞAAT"_s, u"İŞ YERİ: DOĞU MOBİLYA"_s,
        u"İŞ YERİ: SERBEST MESLEK"_s, u"İŞ YERİ: EMEKLİ"_s,
        u"İŞ YERİ: IŞIK OTOMOTİV SAN. TİC."_s, u"İŞ YERİ: BELEDİYE"_s};
    return names;
}

// Whole sentences, each ending with a full stop.
const QStringList &debtorRemarks()
{
    static const QStringList remarks{
        u"ÖDEMELERİNİ GÜNÜNDE YAPAR."_s, u"AYIN 15'İNDE MAAŞ ALIYOR."_s,
        u"ARAMADAN ÖNCE MESAJ ATILMALI."_s, u"KEFİLİ EŞİ."_s,
        u"İKİ KEZ GECİKME OLDU, TAKİP EDİLECEK."_s, u"ESKİ MÜŞTERİ, İNDİRİM YAPILDI."_s};
    return remarks;
}

// phoneNumber puts one of these in parentheses before seven random digits. Every debtor's phone1
// and the rare phone3 use this list.
const QStringList &mobilePrefixes()
{
    static const QStringList codes{u"530"_s, u"532"_s, u"533"_s, u"535"_s, u"541"_s,
                                   u"542"_s, u"505"_s, u"506"_s, u"544"_s, u"555"_s};
    return codes;
}

// Same format as the mobile codes, but drawn only for phone2, which is filled half the time.
const QStringList &landlinePrefixes()
{
    static const QStringList codes{u"212"_s, u"216"_s, u"312"_s, u"232"_s, u"224"_s,
                                   u"332"_s, u"342"_s, u"242"_s, u"322"_s, u"362"_s};
    return codes;
}

} // namespace SampleVocabulary
