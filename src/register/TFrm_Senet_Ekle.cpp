/*
 * Builds the note entry window as a BoundEntryWindow over Tbl_Senet_Tutar, with TAKIP_NO as the
 * number drawn from its counter. It adds one labelled editor per column in display order, and each
 * text editor takes its length from the same column.
 */
#include "TFrm_Senet_Ekle.h"

#include "data/FisNoCounters.h"
#include "data/TFrm_DataModule.h"
#include "ui/editors/AmountEntryEditor.h"
#include "ui/editors/EditorDate.h"
#include "ui/editors/EditorText.h"
#include "ui/editors/MemoEntryEditor.h"

using namespace Qt::StringLiterals;

// Only a yeniSenet of 1 opens the current row as new; any other value edits an existing row.
TFrm_Senet_Ekle::TFrm_Senet_Ekle(TFrm_DataModule &data, int yeniSenet, QWidget *parent)
    : BoundEntryWindow(data, data.Tbl_Senet_Tutar, {u"TAKIP_NO"_s, FisNoCounters::TakipNo}, yeniSenet == 1,
                       caption, parent)
{
    addField(u"Tarih :"_s, u"KAYIT_TARIHI"_s, new EditorDate(this));
    addField(u"Takip No :"_s, u"TAKIP_NO"_s, new EditorText(lengthOf(u"TAKIP_NO"_s), this));
    addField(u"Vade Tarihi :"_s, u"VADE_TARIHI"_s, new EditorDate(this));
    addField(u"Para Birimi :"_s, u"PARA_BIRIMI"_s, new EditorText(lengthOf(u"PARA_BIRIMI"_s), this));
    addField(u"Tutar :"_s, u"TUTAR"_s, new AmountEntryEditor(this));
    auto *exitDate = new EditorDate(this);
    auto *exitPlace = new EditorText(lengthOf(u"CIKIS_YERI"_s), this);
    // The exit date and place stay disabled while the row is new, whatever the row already holds.
    exitDate->setEnabled(!isNewRow());
    exitPlace->setEnabled(!isNewRow());
    addField(u"Çıkış Tarihi :"_s, u"CIKIS_TARIHI"_s, exitDate);
    addField(u"Çıkış Yeri :"_s, u"CIKIS_YERI"_s, exitPlace);
    addField(u"Notlar :"_s, u"NOTLAR"_s, new MemoEntryEditor(this), 90);
}
