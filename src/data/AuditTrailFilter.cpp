/*
 * Turns the filter's fields into one trail query with its parameter values, and hands both to a
 * dataset. selectSql() and params() test the same fields in the same way, so each placeholder in
 * the statement gets exactly one value and no value is left without its placeholder. applyTo()
 * joins the two, and any change to one method has to be made to the other.
 */
#include "AuditTrailFilter.h"

#include "AuditTrailSchema.h"

#include "fb/Dataset.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// Wraps text in single quotes and doubles each quote inside it, so a'b becomes 'a''b'.
QString literal(const QString &text)
{
    return u"'"_s + QString(text).replace(u"'"_s, u"''"_s) + u"'"_s;
}

// The captions are the program's own constants, never typed text.
QString tableCaptionExpression()
{
    QString cases;
    for (const auto *tables : {&AuditTrailSchema::companyTables(), &AuditTrailSchema::registryTables()}) {
        for (const AuditedTable &table : *tables)
            cases += u" WHEN %1 THEN %2"_s.arg(literal(table.name), literal(table.caption));
    }
    // A table missing from both lists shows its own name. For example, TABLO 'SENET_TUTAR' reads
    // 'Senet'.
    return u"CAST(CASE TABLO%1 ELSE TABLO END AS VARCHAR(40))"_s.arg(cases);
}

} // namespace

QString AuditTrailFilter::selectSql() const
{
    QStringList conditions;
    if (from.isValid())
        conditions += u"TARIH >= :BASLANGIC"_s;
    if (to.isValid())
        conditions += u"TARIH < :BITIS_SONRASI"_s;
    if (!user.isEmpty())
        conditions += u"KULLANICI = :KULLANICI"_s;
    if (!table.isEmpty())
        conditions += u"TABLO = :TABLO"_s;
    // A recordId of 0 still counts as set; only an empty optional drops the condition. Without a
    // table, the id matches rows of every table.
    if (recordId)
        conditions += u"KAYIT_ID = :KAYIT_ID"_s;
    if (debtorId)
        conditions += u"SENET_BORCLU_ID = :SENET_BORCLU_ID"_s;
    const QString where = conditions.isEmpty() ? QString() : u" WHERE "_s + conditions.join(u" AND "_s);
    // ID settles ties between rows with the same TARIH, so the order stays fixed from one query to
    // the next.
    return u"SELECT ID, TARIH, KULLANICI, MASA, TABLO, %1 AS TABLO_ADI, KAYIT_ID, ISLEM, ESKI, YENI "
           "FROM ISLEM_GECMISI%2 ORDER BY TARIH DESC, ID DESC"_s.arg(tableCaptionExpression(), where);
}

QVariantHash AuditTrailFilter::params() const
{
    QVariantHash values;
    if (from.isValid())
        values.insert(u"BASLANGIC"_s, QDateTime(from, QTime(0, 0)));
    if (to.isValid())
        values.insert(u"BITIS_SONRASI"_s, QDateTime(to.addDays(1), QTime(0, 0)));
    if (!user.isEmpty())
        values.insert(u"KULLANICI"_s, user);
    if (!table.isEmpty())
        values.insert(u"TABLO"_s, table);
    if (recordId)
        values.insert(u"KAYIT_ID"_s, *recordId);
    if (debtorId)
        values.insert(u"SENET_BORCLU_ID"_s, *debtorId);
    return values;
}

void AuditTrailFilter::applyTo(fb::Dataset &dataset) const
{
    dataset.setSelectSql(selectSql());
    const QVariantHash values = params();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        dataset.setParam(it.key(), it.value());
}
