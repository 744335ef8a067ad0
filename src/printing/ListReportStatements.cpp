/*
 * Builds the list-report select statements as lists of lines. portfolio and overdue append their
 * filter and ordering to the shared notes-with-debtors select. balance is a query of its own, with
 * one row per debtor.
 */
#include "ListReportStatements.h"

using namespace Qt::StringLiterals;

namespace {

// What the portfolio and the overdue list share: the notes joined to their
// debtors.
QStringList notesWithTheirDebtors()
{
    // The left join keeps notes whose debtor row is missing; their debtor columns come back null.
    return {
        u"select  "_s,
        u"    senet_tutar.*,  "_s,
        u"    senet_borclu.borclu,   "_s,
        u"    senet_borclu.adres_1,  "_s,
        u"    senet_borclu.adres_2, "_s,
        u"    senet_borclu.tc_no,  "_s,
        u"    senet_borclu.vergi_no,  "_s,
        u"    senet_borclu.vergi_dairesi,  "_s,
        u"    senet_borclu.telefon_1, "_s,
        u"    senet_borclu.kefil,    "_s,
        u"    senet_borclu.kefil_tc_no,   "_s,
        u"    senet_borclu.ozel_kod,  "_s,
        u"    senet_borclu.kefil_vd,  "_s,
        u"    senet_borclu.kefil_vn   "_s,
        u"from senet_tutar  "_s,
        u" left join senet_borclu on (senet_tutar.senet_borclu_id = senet_borclu.id)    "_s,
    };
}

} // namespace

QStringList ListReportStatements::portfolio()
{
    return notesWithTheirDebtors() << u" order by VADE_TARIHI "_s;
}

QStringList ListReportStatements::overdue()
{
    // The where clause has to come after the join and before order by, so it is appended between
    // them. p1 is a named parameter that the caller sets.
    return notesWithTheirDebtors() << u" where ODENDI=0 and  VADE_TARIHI <:p1 "_s << u" order by VADE_TARIHI "_s;
}

QStringList ListReportStatements::balance()
{
    // Each total is a correlated subquery wrapped in coalesce, so a debtor with no notes gets 0
    // rather than null. The balance repeats both subqueries instead of using the aliases. Example:
    // notes of 500 and 300 and one collection of 200 give TSENET 800, TTAHSILAT 200 and Tbakiye
    // 600.
    return {
        u"select  "_s,
        u" id,   "_s,
        u" BORCLU,"_s,
        u" kefil,   "_s,
        u" telefon_1,   "_s,
        u" ozel_kod, "_s,
        u" (select coalesce(sum( T2.tutar ),0) from senet_tutar T2 where T2.SENET_BORCLU_ID = T1.id) AS TSENET,  "_s,
        u" (select coalesce(sum( T2.tutar ),0) from senet_tahsilat T2 where T2.SENET_BORCLU_ID = T1.id) AS TTAHSILAT,  "_s,
        u" ((select coalesce(sum( T2.tutar ),0) from senet_tutar T2 where T2.SENET_BORCLU_ID = T1.id) -   "_s,
        u" (select coalesce(sum( T2.tutar ),0) from senet_tahsilat T2 where T2.SENET_BORCLU_ID = T1.id)) as Tbakiye  "_s,
        u"from   "_s,
        u" senet_borclu T1    "_s,
        u" order by BORCLU collate pxw_turk "_s,
    };
}
