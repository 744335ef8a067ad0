#include "DueNoteList.h"

#include "fb/Dataset.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

// Only rows with a note can be unpaid, so an inner join lists the same rows
// as an outer one would, and leaves the engine free to start from the notes'
// due-date index instead of walking every debtor. A debtor's notes follow
// one another by due date, the same way every time the list is read.
const QString dueNotesSelect = u"SELECT  SENET_BORCLU.*,  SENET_TUTAR.* FROM   SENET_BORCLU"
                               "  inner join SENET_TUTAR ON SENET_BORCLU.ID = SENET_TUTAR.SENET_BORCLU_ID"
                               " where (ODENDI=0) AND (VADE_TARIHI<=:BUGUN)"
                               " ORDER BY BORCLU, VADE_TARIHI, SENET_TUTAR.ID"_s;

} // namespace

void openDueNoteList(fb::Dataset &list, const QDate &today)
{
    list.close();
    // A new window's filter row starts empty; a filter left by an earlier
    // one would hide rows nobody can see the reason for.
    list.clearFilter();
    list.setSelectSql(dueNotesSelect);
    list.setParam(u"BUGUN"_s, today);
    list.open();
    list.first();
}
