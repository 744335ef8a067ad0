/*
 * Lists the instalment window's inputs as vertical-grid rows, each bound to one of the header's
 * keys with its caption and editor.
 */
#include "InstalmentInputRows.h"

using namespace Qt::StringLiterals;

namespace InstalmentInputRows {

// A fresh list is built on each call.
QList<VerticalGridRow> rows()
{
    using Row = VerticalGridRow;
    // The amount row's display pattern carries two decimal places and the count rows' pattern
    // none.
    const QString amountPattern = u",0.00 ;-,0.00 "_s;
    const QString wholePattern = u",0 ;-,0 "_s;
    return {
        Row::field(u"Düzenleme Tarihi"_s, duzenlemeTarihi, EditorKind::Date),
        Row::field(u"İşlem Tutarı"_s, islemTutari, EditorKind::Amount).withFormat(amountPattern).zeroIfEmpty(),
        // The note's PARA_BIRIMI column holds 20 characters.
        Row::field(u"Para Birim"_s, paraBirim).withMaxLength(20),
        Row::field(u"Açıklama"_s, aciklama),
        Row::field(u"Vade Başlangıç Tarihi"_s, vadeBaslangicTarihi, EditorKind::Date),
        Row::field(u"Her ayın"_s, herAyin)
            .withToolTip(u"Senetler her ay bu günde, o gün olmayan aylarda ayın son gününde düşer; boş bırakılırsa "
                          "Vade Aralığı kullanılır."_s),
        Row::field(u"Vade Aralığı"_s, vadeAraligi, EditorKind::Integer).withFormat(wholePattern).zeroIfEmpty(),
        Row::field(u"Senet Adedi"_s, senetAdedi, EditorKind::Integer).withFormat(wholePattern).zeroIfEmpty(),
    };
}

} // namespace InstalmentInputRows
