/*
 * Maps each caption to the rights that admit it, in one table built on first use, and answers
 * whether a user's rights reach a caption. Each group is entered through all of its synonyms, so
 * every caption of one command gets the same rights.
 */
#include "CommandRights.h"

#include "CommandMap.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using Right = UserRights::Right;

const QStringList designCommands = {u"Senet Çıktı Tasarla"_s, u"Rapor Çıktı Tasarla"_s};

const QHash<QString, QList<Right>> &namedCommands()
{
    // Built once, on the first call, from CommandMap's static caption tables; no CommandMap object
    // is needed.
    static const QHash<QString, QList<Right>> table = [] {
        QHash<QString, QList<Right>> rights;
        const auto put = [&rights](const QStringList &captions, const QList<Right> &admitting) {
            for (const QString &caption : captions) {
                // For example, entering "Ödendi" also enters "Senet Ödendi", so the İşlemler item
                // needs Degistir as well.
                for (const QString &place : CommandMap::captionsOf(caption))
                    rights.insert(place, admitting);
            }
        };
        put({u"Şirketim"_s, u"Kullanıcı Tanımları"_s, u"Genel Tanımlar"_s, u"Yedekle"_s, u"Geri Yükle"_s,
             u"İşlem Geçmişi"_s, u"Borçlu İşlem Geçmişi"_s},
            {Right::Yonetici});
        // Both designers also sit in the print menus; the loop below skips them, so they keep
        // Yonetici instead of being replaced by Incele, since insert overwrites an existing entry.
        put(designCommands, {Right::Yonetici});
        put({u"Kayıt Ekle"_s, u"Tekli Senet Ekle"_s, u"Sıralı Senet Ekle"_s, u"Senet Kopyala"_s,
             u"Tahsilat Ekle"_s},
            {Right::Ekle});
        put({u"Kayıt Değiştir"_s, u"Senet Değiştir"_s, u"Tahsilat Değiştir"_s, u"Ödendi"_s, u"Ödenmedi"_s},
            {Right::Degistir});
        put({u"Kayıt Sil"_s, u"Seçili Senedi Sil"_s, u"Tümünü Sil"_s, u"Tahsilat Sil"_s}, {Right::Sil});
        // Any one of the three rights admits the command: a user who has only Sil can still use
        // Kaydet.
        put({u"Kaydet"_s, u"Vazgeç"_s}, {Right::Ekle, Right::Degistir, Right::Sil});
        // Whatever the two print menus hold besides the designers prints.
        for (const QString &menu : {u"Senet Yazdır"_s, u"Rapor"_s}) {
            for (const QString &entry : CommandMap::menuEntries(menu)) {
                if (entry != CommandMap::separator && !designCommands.contains(entry))
                    rights.insert(entry, {Right::Incele});
            }
        }
        return rights;
    }();
    return table;
}

} // namespace

QList<UserRights::Right> CommandRights::admitting(const QString &caption)
{
    return namedCommands().value(caption);
}

bool CommandRights::allows(const UserRights &rights, const QString &caption)
{
    const QList<Right> admittingRights = admitting(caption);
    // A caption with no entry, such as "Yenile" or "Programdan Çıkış", is open to every user.
    if (admittingRights.isEmpty())
        return true;
    for (const Right right : admittingRights) {
        if (rights.has(right))
            return true;
    }
    return false;
}
