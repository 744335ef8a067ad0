/*
 * Builds the debtor list's grid columns: a constant row picture, then one text column per BORCLU
 * field. Each column sits in its band with a fixed width, and this list's order is the display
 * order.
 */
#include "DebtorListColumns.h"

using namespace Qt::StringLiterals;

namespace {

using Band = DataGridColumn::Band;

DataGridColumn column(const QString &caption, const QString &field, Band band, int width)
{
    // The position that NoteListColumns fills with its filterable flag is true here, so every
    // debtor column can be filtered.
    return {{caption, field, {}}, band, false, width, true, {}};
}

} // namespace

QList<DataGridColumn> DebtorListColumns::columns(const QIcon &rowPicture)
{
    return {
        DataGridColumn::constantPicture(rowPicture, Band::Left),
        column(u"Borçlu Adı"_s, u"BORCLU"_s, Band::Left, 180),
        column(u"Kefil Adı"_s, u"KEFIL"_s, Band::Middle, 160),
        column(u"Özel Kod"_s, u"OZEL_KOD"_s, Band::Middle, 80),
        column(u"T.C. No"_s, u"TC_NO"_s, Band::Middle, 100),
        column(u"Adres"_s, u"ADRES_1"_s, Band::Middle, 180),
        column(u"Adres Devamı"_s, u"ADRES_2"_s, Band::Middle, 140),
        column(u"Vergi Dairesi"_s, u"VERGI_DAIRESI"_s, Band::Middle, 110),
        column(u"Vergi No"_s, u"VERGI_NO"_s, Band::Middle, 90),
        column(u"Ek Bilgi 1"_s, u"EK_BILGI_1"_s, Band::Middle, 100),
        column(u"Ek Bilgi 2"_s, u"EK_BILGI_2"_s, Band::Middle, 100),
        column(u"Ek Bilgi 3"_s, u"EK_BILGI_3"_s, Band::Middle, 100),
        column(u"Ek Bilgi 4"_s, u"EK_BILGI_4"_s, Band::Right, 100),
        column(u"Telefon 1"_s, u"TELEFON_1"_s, Band::Right, 105),
        column(u"Telefon 2"_s, u"TELEFON_2"_s, Band::Right, 105),
    };
}
