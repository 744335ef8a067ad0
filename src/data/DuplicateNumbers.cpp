/*
 * Lists every note and collection whose number occurs on more than one row. Two queries of the
 * same shape run in the caller's transaction. The notes are appended first, then the collections.
 */
#include "DuplicateNumbers.h"

#include "fb/Query.h"

using namespace Qt::StringLiterals;

namespace {

// The inner query drops empty numbers: NULLIF turns '' into null. It keeps only numbers counted
// more than once, and the join brings back every row of each. A number on three notes gives three
// rows. LEFT JOIN keeps notes with no matching debtor.
const QString notesSql =
    u"SELECT T.TAKIP_NO, B.BORCLU, T.VADE_TARIHI, T.TUTAR, T.PARA_BIRIMI "
    "FROM (SELECT TAKIP_NO FROM SENET_TUTAR WHERE NULLIF(TAKIP_NO, '') IS NOT NULL "
    "GROUP BY TAKIP_NO HAVING COUNT(*) > 1) D "
    "JOIN SENET_TUTAR T ON T.TAKIP_NO = D.TAKIP_NO "
    "LEFT JOIN SENET_BORCLU B ON B.ID = T.SENET_BORCLU_ID "
    "ORDER BY T.TAKIP_NO, T.VADE_TARIHI, T.ID"_s;

const QString collectionsSql =
    u"SELECT T.TAHSILAT_NO, B.BORCLU, T.TARIH, T.TUTAR, T.PARA_BIRIMI "
    "FROM (SELECT TAHSILAT_NO FROM SENET_TAHSILAT WHERE NULLIF(TAHSILAT_NO, '') IS NOT NULL "
    "GROUP BY TAHSILAT_NO HAVING COUNT(*) > 1) D "
    "JOIN SENET_TAHSILAT T ON T.TAHSILAT_NO = D.TAHSILAT_NO "
    "LEFT JOIN SENET_BORCLU B ON B.ID = T.SENET_BORCLU_ID "
    "ORDER BY T.TAHSILAT_NO, T.TARIH, T.ID"_s;

void readInto(QList<DuplicateNumbers::Row> &rows, fb::Transaction &transaction, DuplicateNumbers::Kind kind,
              const QString &sql)
{
    fb::Query query(transaction);
    query.setSql(sql);
    query.exec();
    while (query.next()) {
        // The positions follow the SELECT's column order. The amount is read through decimal()
        // rather than value().
        rows.append({kind, query.value(0).toString(), query.value(1).toString(), query.value(2).toDate(),
                     query.decimal(3), query.value(4).toString()});
    }
}

} // namespace

QList<DuplicateNumbers::Row> DuplicateNumbers::read(fb::Transaction &transaction)
{
    QList<Row> rows;
    readInto(rows, transaction, Kind::Note, notesSql);
    readInto(rows, transaction, Kind::Collection, collectionsSql);
    return rows;
}
