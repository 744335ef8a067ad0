#include "DebtorNoteListSql.h"

using namespace Qt::StringLiterals;

namespace DebtorNoteListSql {

QString join()
{
    return u"SELECT SENET_BORCLU.*, SENET_TUTAR.* FROM SENET_BORCLU "
           "INNER JOIN SENET_TUTAR ON SENET_BORCLU.ID = SENET_TUTAR.SENET_BORCLU_ID"_s;
}

QString select(const QStringList &conditions, Reading reading)
{
    QString sql = join();
    if (!conditions.isEmpty())
        sql += u" WHERE "_s + conditions.join(u" AND "_s);
    // Left to itself the engine would sort the whole join before handing
    // over its first row. Walking the index orders by the name alone: a
    // debtor's notes come as they were stored.
    if (reading == Reading::WalkNameIndex)
        return sql + u" PLAN JOIN (SENET_BORCLU ORDER IX_SENET_BORCLU_AD, SENET_TUTAR INDEX (IX_SENET_TUTAR_BORCLU_VADE))"
                     " ORDER BY SENET_BORCLU.BORCLU COLLATE PXW_TURK"_s;
    return sql + u" ORDER BY SENET_BORCLU.BORCLU COLLATE PXW_TURK, SENET_TUTAR.VADE_TARIHI, SENET_TUTAR.ID"_s;
}

} // namespace DebtorNoteListSql
