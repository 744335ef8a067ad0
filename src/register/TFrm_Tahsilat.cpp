/*
 * Builds the collection entry window over Tbl_Senet_Tahsilat, with TAHSILAT_NO drawn from its
 * counter, and adds one labelled editor per column.
 */
#include "TFrm_Tahsilat.h"

#include "data/FisNoCounters.h"
#include "data/TFrm_DataModule.h"
#include "ui/editors/AmountEntryEditor.h"
#include "ui/editors/EditorDate.h"
#include "ui/editors/EditorText.h"
#include "ui/editors/MemoEntryEditor.h"

using namespace Qt::StringLiterals;

// Only a yeniTahsilat of 1 opens the current row as new.
TFrm_Tahsilat::TFrm_Tahsilat(TFrm_DataModule &data, int yeniTahsilat, QWidget *parent)
    : BoundEntryWindow(data, data.Tbl_Senet_Tahsilat, {u"TAHSILAT_NO"_s, FisNoCounters::TahsilatNo},
                       yeniTahsilat == 1, caption, parent)
{
    addField(u"Tarih :"_s, u"TARIH"_s, new EditorDate(this));
    addField(u"Evrak no :"_s, u"TAHSILAT_NO"_s, new EditorText(lengthOf(u"TAHSILAT_NO"_s), this));
    addField(u"Para Birimi:"_s, u"PARA_BIRIMI"_s, new EditorText(lengthOf(u"PARA_BIRIMI"_s), this));
    addField(u"Tutar :"_s, u"TUTAR"_s, new AmountEntryEditor(this));
    addField(u"Notlar :"_s, u"NOTLAR"_s, new MemoEntryEditor(this), 90);
}
