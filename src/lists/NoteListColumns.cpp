/*
 * Builds the columns shared by the note lists. A 23-wide picture, the name and the due date are
 * fixed at the left, the details and the notes memo scroll, and the follow-up number, amount,
 * currency and paid state are fixed at the right. One helper makes plain columns and another
 * recolours their text.
 */
#include "NoteListColumns.h"

using namespace Qt::StringLiterals;

namespace {

using Band = DataGridColumn::Band;

DataGridColumn column(const QString &caption, const QString &field, Band band, int width, bool filterable = true)
{
    // filterable defaults to true; the phones, the addresses, the follow-up number and the amount
    // pass false.
    return {{caption, field, {}}, band, false, width, filterable, {}};
}

DataGridColumn coloured(DataGridColumn made, const QColor &colour)
{
    // Takes the column by value and returns the changed copy.
    made.textColor = colour;
    return made;
}

} // namespace

QList<DataGridColumn> NoteListColumns::columns(const QIcon &rowPicture)
{
    DataGridColumn amount = coloured(column(u"Tutar"_s, u"TUTAR"_s, Band::Right, 75, false), Qt::red);
    // The same text as AverageDueDateModel::amountPattern, written out again here.
    amount.column.numberPattern = u",0.00 ;-,0.00 "_s;
    DataGridColumn paid = column(u"Ödeme"_s, u"ODENDI"_s, Band::Right, 60);
    // Stored ODENDI values are matched as the texts "1" and "0", the flags the due list filters
    // on.
    paid.column.valueCaptions = {{u"1"_s, u"Ödendi"_s}, {u"0"_s, u"Ödenmedi"_s}};
    // Display order; the amount and paid columns were built above so their extra settings are in
    // place before they go in.
    return {
        DataGridColumn::constantPicture(rowPicture, Band::Left, 23),
        column(u"Borçlu Adı"_s, u"BORCLU"_s, Band::Left, 175),
        column(u"Vade Tarihi"_s, u"VADE_TARIHI"_s, Band::Left, 76),
        column(u"Telefon 1"_s, u"TELEFON_1"_s, Band::Middle, 80, false),
        column(u"Telefon 2"_s, u"TELEFON_2"_s, Band::Middle, 80, false),
        column(u"Adres"_s, u"ADRES_1"_s, Band::Middle, 150, false),
        column(u"Adres Devamı"_s, u"ADRES_2"_s, Band::Middle, 150, false),
        column(u"Özel Kod"_s, u"OZEL_KOD"_s, Band::Middle, 85),
        column(u"Vergi Dairesi"_s, u"VERGI_DAIRESI"_s, Band::Middle, 100),
        column(u"Vergi No"_s, u"VERGI_NO"_s, Band::Middle, 99),
        column(u"T.C. No"_s, u"TC_NO"_s, Band::Middle, 85),
        column(u"Kefil Adı"_s, u"KEFIL"_s, Band::Middle, 175),
        column(u"Ek Bilgi 1"_s, u"EK_BILGI_1"_s, Band::Middle, 85),
        column(u"Ek Bilgi 2"_s, u"EK_BILGI_2"_s, Band::Middle, 85),
        column(u"Ek Bilgi 3"_s, u"EK_BILGI_3"_s, Band::Middle, 85),
        column(u"Ek Bilgi 4"_s, u"EK_BILGI_4"_s, Band::Middle, 85),
        column(u"Çıkış Yeri"_s, u"CIKIS_YERI"_s, Band::Middle, 200),
        column(u"Çıkış Tarihi"_s, u"CIKIS_TARIHI"_s, Band::Middle, 90),
        column(u"Kayıt Tarihi"_s, u"KAYIT_TARIHI"_s, Band::Middle, 85),
        DataGridColumn::memo(u"Notlar"_s, u"NOTLAR1"_s, Band::Middle, 250),
        coloured(column(u"Takip No"_s, u"TAKIP_NO"_s, Band::Right, 100, false), Qt::blue),
        amount,
        column(u"Para Birimi"_s, u"PARA_BIRIMI"_s, Band::Right, 73),
        paid,
    };
}
