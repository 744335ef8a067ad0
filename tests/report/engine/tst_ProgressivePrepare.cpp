#include "ReportBuilder.h"

#include "report/engine/PreparedReportDump.h"
#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"
#include "report/expression/ReportNameKey.h"

#include <QTest>

// Preparing with a page callback: each page is told once finished, in
// order, and the caller can stop the preparation after any of them.
class TestProgressivePrepare : public QObject
{
    Q_OBJECT
private slots:
    void pagesAreToldInOrderWithTheirFinalTexts();
    void stopsAfterThePageThatSaysSo_data();
    void stopsAfterThePageThatSaysSo();
    void stoppingInsideAGroupFooterLeavesTheSourceBound();
    void countingPassIsToldBeforeAnyPage();
    void stoppingWhileCountingReturnsNoPage();
};

namespace {

// Six rows a page above the footer, 13 rows: three pages whose footers read
// "Sayfa N / 3".
ReportTemplate listTemplate()
{
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                 {ReportBuilder::memo(u"Name"_s, 0, 200, u"[Line#]. [Names.\"NAME\"]"_s)}, u"Names"_s);
    builder.band(ReportBandKind::PageFooter, u"Footer"_s, 20,
                 {ReportBuilder::memo(u"Page"_s, 100, 100, u"Sayfa [Page#] / [TotalPages#]"_s)});
    return builder.build();
}

ReportMemoryDataSource numberedRows(int count)
{
    ReportMemoryDataSource rows(u"Names"_s, {u"NAME"_s});
    for (int i = 1; i <= count; ++i)
        rows.appendRow({u"Ad %1"_s.arg(i)});
    return rows;
}

QString footerText(const PreparedPage &page)
{
    return page.texts.last().text;
}

} // namespace

void TestProgressivePrepare::pagesAreToldInOrderWithTheirFinalTexts()
{
    ReportTemplate twoPages = listTemplate();
    twoPages.pages.append(twoPages.pages.first());
    twoPages.pages.last().name = u"Page2"_s;
    ReportMemoryDataSource names = numberedRows(13);
    ReportEvaluationContext context;
    context.bind(&names);
    QStringList told;
    qsizetype expectedSize = 0;

    const PreparedReport report = ReportEngine::prepare(twoPages, context, [&](const PreparedReport &soFar) {
        // Only the pass that knows the page count is told, a page at a time;
        // the second template page numbers on from the first.
        if (soFar.pages.size() != ++expectedSize)
            told.append(u"unexpected size %1"_s.arg(soFar.pages.size()));
        told.append(footerText(soFar.pages.last()));
        return true;
    });

    QCOMPARE(told, (QStringList{u"Sayfa 1 / 6"_s, u"Sayfa 2 / 6"_s, u"Sayfa 3 / 6"_s, u"Sayfa 4 / 6"_s,
                                u"Sayfa 5 / 6"_s, u"Sayfa 6 / 6"_s}));
    ReportEvaluationContext fresh;
    fresh.bind(&names);
    QCOMPARE(PreparedReportDump::of(report), PreparedReportDump::of(ReportEngine::prepare(twoPages, fresh)));
}

void TestProgressivePrepare::stopsAfterThePageThatSaysSo_data()
{
    QTest::addColumn<int>("stopAfter");

    QTest::newRow("first page") << 1;
    QTest::newRow("second page") << 2;
    QTest::newRow("last page") << 3;
}

void TestProgressivePrepare::stopsAfterThePageThatSaysSo()
{
    QFETCH(int, stopAfter);
    ReportMemoryDataSource names = numberedRows(13);
    ReportEvaluationContext context;
    context.bind(&names);
    int calls = 0;

    const PreparedReport stopped = ReportEngine::prepare(listTemplate(), context, [&](const PreparedReport &soFar) {
        ++calls;
        return soFar.pages.size() < stopAfter;
    });

    QCOMPARE(calls, stopAfter);
    PreparedReport expected = ReportEngine::prepare(listTemplate(), context);
    expected.pages.resize(stopAfter);
    QCOMPARE(PreparedReportDump::of(stopped), PreparedReportDump::of(expected));
}

void TestProgressivePrepare::stoppingInsideAGroupFooterLeavesTheSourceBound()
{
    // The group footer does not fit on the first page: the page ends while
    // the footer reads the group's last row from a stand-in source.
    ReportBuilder builder;
    builder.band(ReportBandKind::GroupHeader, u"Region"_s, 20, {}).condition = u"<Sales.\"REGION\">"_s;
    builder.band(ReportBandKind::MasterData, u"Sale"_s, 20, {}, u"Sales"_s);
    builder.band(ReportBandKind::GroupFooter, u"RegionEnd"_s, 40,
                 {ReportBuilder::memo(u"Last"_s, 0, 100, u"[Sales.\"REGION\"] [Sales.\"NO\"]"_s)});
    ReportMemoryDataSource sales(u"Sales"_s, {u"REGION"_s, u"NO"_s});
    for (int i = 1; i <= 6; ++i)
        sales.appendRow({i <= 5 ? u"Ege"_s : u"Marmara"_s, i});
    ReportEvaluationContext context;
    context.bind(&sales);

    const PreparedReport stopped =
        ReportEngine::prepare(builder.build(), context, [](const PreparedReport &) { return false; });

    QCOMPARE(stopped.pages.size(), 1);
    QCOMPARE(stopped.pages.first().bands.last().name, u"Sale"_s);
    QCOMPARE(context.dataSource(ReportNameKey::of(u"Sales")), &sales);
    const PreparedReport again = ReportEngine::prepare(builder.build(), context);
    QCOMPARE(again.pages.value(1).texts.value(0).text, u"Ege 5"_s);
}

void TestProgressivePrepare::countingPassIsToldBeforeAnyPage()
{
    ReportMemoryDataSource names = numberedRows(13);
    ReportEvaluationContext context;
    context.bind(&names);
    QStringList told;

    const PreparedReport report = ReportEngine::prepare(
        listTemplate(), context,
        [&](const PreparedReport &soFar) {
            told.append(footerText(soFar.pages.last()));
            return true;
        },
        [&](int counted) {
            told.append(u"counted %1"_s.arg(counted));
            return true;
        });

    QCOMPARE(told, (QStringList{u"counted 1"_s, u"counted 2"_s, u"counted 3"_s, u"Sayfa 1 / 3"_s, u"Sayfa 2 / 3"_s,
                                u"Sayfa 3 / 3"_s}));
    QCOMPARE(report.pages.size(), 3);
}

void TestProgressivePrepare::stoppingWhileCountingReturnsNoPage()
{
    ReportMemoryDataSource names = numberedRows(13);
    ReportEvaluationContext context;
    context.bind(&names);
    bool pageTold = false;

    const PreparedReport stopped = ReportEngine::prepare(
        listTemplate(), context,
        [&](const PreparedReport &) {
            pageTold = true;
            return true;
        },
        [](int counted) { return counted < 2; });

    QVERIFY(!pageTold);
    QCOMPARE(stopped.pages.size(), 0);
    // A later preparation counts every page again.
    QCOMPARE(footerText(ReportEngine::prepare(listTemplate(), context).pages.first()), u"Sayfa 1 / 3"_s);
}

QTEST_MAIN(TestProgressivePrepare)
#include "tst_ProgressivePrepare.moc"
