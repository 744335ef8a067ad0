/*
 * Checks that totals in bands printed before their rows (the report title, a Header band and a
 * group header) already show the value of every row they cover, while group footers and the
 * summary keep their usual after-the-rows totals. Each test builds a template with ReportBuilder,
 * binds in-memory rows to a ReportEvaluationContext and compares the texts ReportEngine::prepare
 * lays out; the last one also passes a page callback.
 */
#include "ReportBuilder.h"

#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"

#include <QTest>

// Totals printed above the rows they add up: a report title, a data
// header and a group header show the total of the rows that follow them.
class TestLookAheadTotals : public QObject
{
    Q_OBJECT
private slots:
    void titleHeaderAndGroupHeaderShowTheirFinalTotals();
    void reprintedGroupHeaderShowsItsGroupsTotal();
    void detailHeaderTotalsItsOwnRows();
    void onlyTheKeptPassIsTold();
};

namespace {

// Flattens the report into one list, page after page and each page's texts in stored order, so a
// test can compare the whole output wherever the pages break.
QStringList texts(const PreparedReport &report)
{
    QStringList found;
    for (const PreparedPage &page : report.pages) {
        for (const PreparedText &text : page.texts)
            found.append(text.text);
    }
    return found;
}

ReportMemoryDataSource sales(const QList<std::pair<QString, int>> &rows)
{
    ReportMemoryDataSource source(u"Sales"_s, {u"REGION"_s, u"AMOUNT"_s});
    for (const auto &[region, amount] : rows)
        source.appendRow({region, amount});
    return source;
}

// Bands of 10 units: 15 fit on a page.
ReportTemplate salesTemplate()
{
    ReportBuilder builder;
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, 10,
                 {ReportBuilder::memo(u"All"_s, 0, 200, u"Toplam [SUM(<Sales.\"AMOUNT\">, Sale)]"_s, 10)});
    builder.band(ReportBandKind::Header, u"Titles"_s, 10,
                 {ReportBuilder::memo(u"Count"_s, 0, 200, u"[COUNT(Sale)] satış"_s, 10)});
    // With no band named, the group header's SUM covers only its own group: amounts 10 and 5 give
    // "Ege 15" in the first test.
    ReportBand &region = builder.band(
        ReportBandKind::GroupHeader, u"Region"_s, 10,
        {ReportBuilder::memo(u"Name"_s, 0, 200, u"[Sales.\"REGION\"] [SUM(<Sales.\"AMOUNT\">)]"_s, 10)});
    region.condition = u"<Sales.\"REGION\">"_s;
    // The header is printed again at the top of a page where its group continues;
    // reprintedGroupHeaderShowsItsGroupsTotal depends on this.
    region.reprintOnNewPage = true;
    builder.band(ReportBandKind::MasterData, u"Sale"_s, 10,
                 {ReportBuilder::memo(u"Amount"_s, 0, 100, u"[Sales.\"AMOUNT\"]"_s, 10)}, u"Sales"_s);
    builder.band(ReportBandKind::GroupFooter, u"RegionEnd"_s, 10,
                 {ReportBuilder::memo(u"Total"_s, 0, 200, u"son [SUM(<Sales.\"AMOUNT\">)]"_s, 10)});
    builder.band(ReportBandKind::ReportSummary, u"Summary"_s, 10,
                 {ReportBuilder::memo(u"Grand"_s, 0, 200, u"Genel [SUM(<Sales.\"AMOUNT\">, Sale)]"_s, 10)});
    return builder.build();
}

} // namespace

void TestLookAheadTotals::titleHeaderAndGroupHeaderShowTheirFinalTotals()
{
    // Expected totals: 10+5+7+1+2 = 25 for the title and the summary, five rows for the count, and
    // 15, 7 and 3 for the three regions.
    ReportMemoryDataSource rows =
        sales({{u"Ege"_s, 10}, {u"Ege"_s, 5}, {u"Marmara"_s, 7}, {u"Trakya"_s, 1}, {u"Trakya"_s, 2}});
    ReportEvaluationContext context;
    context.bind(&rows);

    // Footers and the summary, printed after their rows, are unchanged.
    QCOMPARE(texts(ReportEngine::prepare(salesTemplate(), context)),
             (QStringList{u"Toplam 25"_s, u"5 satış"_s, u"Ege 15"_s, u"10"_s, u"5"_s, u"son 15"_s, u"Marmara 7"_s,
                          u"7"_s, u"son 7"_s, u"Trakya 3"_s, u"1"_s, u"2"_s, u"son 3"_s, u"Genel 25"_s}));
}

void TestLookAheadTotals::reprintedGroupHeaderShowsItsGroupsTotal()
{
    QList<std::pair<QString, int>> list;
    // Fourteen Ege rows with amounts 1 to 14 sum to 105; Marmara's 100 brings the report total to
    // 205.
    for (int i = 1; i <= 14; ++i)
        list.append({u"Ege"_s, i});
    list.append({u"Marmara"_s, 100});
    ReportMemoryDataSource rows = sales(list);
    ReportEvaluationContext context;
    context.bind(&rows);

    const PreparedReport report = ReportEngine::prepare(salesTemplate(), context);

    QCOMPARE(report.pages.size(), 2);
    // Page 1 holds Title, Titles, the Ege header and rows 1 to 12, fifteen bands of 10 units; the
    // header's text is the third text on the page.
    QCOMPARE(report.pages.at(0).texts.at(2).text, u"Ege 105"_s);
    // The reprinted header on page 2 shows the group's full 105, not just the rows left for that
    // page, and row 13 follows it.
    QCOMPARE(report.pages.at(1).texts.at(0).text, u"Ege 105"_s);
    QCOMPARE(report.pages.at(1).texts.at(1).text, u"13"_s);
    QCOMPARE(texts(report).filter(u"Marmara"_s), QStringList{u"Marmara 100"_s});
    QCOMPARE(texts(report).first(), u"Toplam 205"_s);
}

void TestLookAheadTotals::detailHeaderTotalsItsOwnRows()
{
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Customer"_s, 10,
                 {ReportBuilder::memo(u"Name"_s, 0, 200, u"[Customers.\"NAME\"]"_s, 10)}, u"Customers"_s);
    // Placed between the master and the detail, this header prints above each customer's orders,
    // and its SUM covers only that customer's rows.
    builder.band(ReportBandKind::Header, u"OrderTitles"_s, 10,
                 {ReportBuilder::memo(u"Sum"_s, 0, 200, u"[SUM(<Orders.\"AMOUNT\">)] TL sipariş"_s, 10)});
    builder
        .band(ReportBandKind::DetailData, u"Order"_s, 10,
              {ReportBuilder::memo(u"Amount"_s, 20, 100, u"[Orders.\"AMOUNT\"]"_s, 10)}, u"Orders"_s)
        .filter = u"<Orders.\"CUSTOMER\"> = <Customers.\"ID\">"_s;
    ReportMemoryDataSource customers(u"Customers"_s, {u"ID"_s, u"NAME"_s},
                                     {{1, u"Ayşe"_s}, {2, u"Mehmet"_s}, {3, u"İsmail"_s}});
    ReportMemoryDataSource orders(u"Orders"_s, {u"CUSTOMER"_s, u"AMOUNT"_s},
                                  {{3, 40}, {1, 5}, {3, 2}, {1, 7}});
    ReportEvaluationContext context;
    context.bind(&customers);
    context.bind(&orders);

    // Ayşe's orders 5 and 7 give 12, and İsmail's 40 and 2 give 42; Mehmet has no orders, so
    // neither the header nor any order line follows him.
    QCOMPARE(texts(ReportEngine::prepare(builder.build(), context)),
             (QStringList{u"Ayşe"_s, u"12 TL sipariş"_s, u"5"_s, u"7"_s, u"Mehmet"_s, u"İsmail"_s,
                          u"42 TL sipariş"_s, u"40"_s, u"2"_s}));
}

void TestLookAheadTotals::onlyTheKeptPassIsTold()
{
    ReportMemoryDataSource rows = sales({{u"Ege"_s, 10}, {u"Ege"_s, 5}});
    ReportEvaluationContext context;
    context.bind(&rows);
    QStringList firstTexts;

    ReportEngine::prepare(salesTemplate(), context, [&](const PreparedReport &soFar) {
        firstTexts.append(soFar.pages.last().texts.first().text);
        return true;
    });

    // One entry, already reading 15 = 10 + 5: the callback runs once for the single page and never
    // sees a partial total.
    QCOMPARE(firstTexts, QStringList{u"Toplam 15"_s});
}

QTEST_MAIN(TestLookAheadTotals)
#include "tst_LookAheadTotals.moc"
