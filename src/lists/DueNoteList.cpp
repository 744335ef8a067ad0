#include "DueNoteList.h"

#include "data/DebtorNoteListSql.h"
#include "fb/Dataset.h"

#include <QDate>

using namespace Qt::StringLiterals;

void openDueNoteList(fb::Dataset &list, const QDate &today)
{
    list.close();
    // A new window's filter row starts empty; a filter left by an earlier
    // one would hide rows nobody can see the reason for.
    list.clearFilter();
    // Walking the name index shows the first notes at once on a company
    // with a hundred thousand due; a sort would first read all of them.
    list.setSelectSql(DebtorNoteListSql::select({u"(SENET_TUTAR.ODENDI = 0)"_s, u"(SENET_TUTAR.VADE_TARIHI <= :BUGUN)"_s},
                                                DebtorNoteListSql::Reading::WalkNameIndex));
    list.setParam(u"BUGUN"_s, today);
    list.open();
    list.first();
}
