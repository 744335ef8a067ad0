/*
 * Exercises ReportEngine::prepare with its optional callbacks: one is told of each finished page
 * and stops the run by returning false, the other is told of each page of a counting pass and can
 * stop that too. Helpers build a one-band list with a page-numbered footer, numbered Names rows,
 * and a template that puts the page count in a chosen band. Most checks compare PreparedReportDump
 * text, so a streamed or stopped report can be matched against a plain preparation of the same
 * template.
 */
#include "ReportBuilder.h"

#include "report/engine/PreparedReportDump.h"
#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"
#include "report/expression/ReportNameKey.h"

#include <QTest>

// Preparing with a page callback: each page is told once finished, in
// order, and the caller can stop the preparation after any of them. A page
// count printed on its own is written in once the report is whole, so the
// pages come at once; one computed with needs a counting pass first.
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
    void writtenInCountMatchesCountedPass_data();
    void writtenInCountMatchesCountedPass();
    void countThatCouldMoveThePageIsCountedFirst_data();
    void countThatCouldMoveThePageIsCountedFirst();
    void writtenInCountThatNoLongerFitsIsListed();
};

namespace {

// Printed as is, the total is written in after layout; while pages are being told it still reads
// "…".
const QString bareCount = u"Sayfa [Page#] / [TotalPages#]"_s;
// The same text, but the count goes through an expression first.
const QString computedCount = u"Sayfa [Page#] / [TotalPages# + 0]"_s;

// Six rows a page above the footer, 13 rows: three pages whose footers read
// "Sayfa N / 3".
ReportTemplate listTemplate(const QString &footer = bareCount)
{
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                 {ReportBuilder::memo(u"Name"_s, 0, 200, u"[Line#]. [Names.\"NAME\"]"_s)}, u"Names"_s);
    builder.band(ReportBandKind::PageFooter, u"Footer"_s, 20, {ReportBuilder::memo(u"Page"_s, 100, 100, footer)});
    return builder.build();
}

ReportMemoryDataSource numberedRows(int count)
{
    ReportMemoryDataSource rows(u"Names"_s, {u"NAME"_s});
    for (int i = 1; i <= count; ++i)
        rows.appendRow({u"Ad %1"_s.arg(i)});
    return rows;
}

// Takes the page's last text, which in these templates is the footer's page number, because the
// footer comes after the rows on each page.
QString footerText(const PreparedPage &page)
{
    return page.texts.last().text;
}

} // namespace

void TestProgressivePrepare::pagesAreToldInOrderWithTheirFinalTexts()
{
    ReportTemplate twoPages = listTemplate();
    // The page is copied as a second template page and renamed so the two differ; 13 rows run each
    // to three pages, six in all.
    twoPages.pages.append(twoPages.pages.first());
    twoPages.pages.last().name = u"Page2"_s;
    ReportMemoryDataSource names = numberedRows(13);
    ReportEvaluationContext context;
    context.bind(&names);
    QStringList told;
    qsizetype expectedSize = 0;

    const PreparedReport report = ReportEngine::prepare(twoPages, context, [&](const PreparedReport &soFar) {
        // A page at a time, the count still to come; the second template
        // page numbers on from the first.
        if (soFar.pages.size() != ++expectedSize)
            told.append(u"unexpected size %1"_s.arg(soFar.pages.size()));
        told.append(footerText(soFar.pages.last()));
        return true;
    });

    QCOMPARE(told, (QStringList{u"Sayfa 1 / …"_s, u"Sayfa 2 / …"_s, u"Sayfa 3 / …"_s, u"Sayfa 4 / …"_s,
                                u"Sayfa 5 / …"_s, u"Sayfa 6 / …"_s}));
    QStringList finished;
    for (const PreparedPage &page : report.pages)
        finished.append(footerText(page));
    // When preparation ends, the written-in total reads 6 on every page, including the pages that
    // were told with "…".
    QCOMPARE(finished, (QStringList{u"Sayfa 1 / 6"_s, u"Sayfa 2 / 6"_s, u"Sayfa 3 / 6"_s, u"Sayfa 4 / 6"_s,
                                    u"Sayfa 5 / 6"_s, u"Sayfa 6 / 6"_s}));
    // A fresh context and no callback must give the same dump, so telling pages changes nothing in
    // the result.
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
        // Goes on while fewer than stopAfter pages exist: for stopAfter 2, page 1 returns 1 < 2,
        // true, and page 2 returns 2 < 2, false, so calls ends at 2.
        return soFar.pages.size() < stopAfter;
    });

    QCOMPARE(calls, stopAfter);
    // Prepared in full on the same context, then cut down to the pages the stopped run kept.
    PreparedReport expected = ReportEngine::prepare(listTemplate(), context);
    expected.pages.resize(stopAfter);
    // The count never came: the pages kept hold its stand-in.
    QCOMPARE(PreparedReportDump::of(stopped), PreparedReportDump::of(expected).replace(u" / 3\""_s, u" / …\""_s));
}

void TestProgressivePrepare::stoppingInsideAGroupFooterLeavesTheSourceBound()
{
    // The group footer does not fit on the first page: the page ends while
    // the footer reads the group's last row from a stand-in source.
    ReportBuilder builder;
    // Header 20, rows 20, footer 40: Ege's header and five rows take 120 of the 151 units, so the
    // footer would end at 160 and has to go to page 2.
    builder.band(ReportBandKind::GroupHeader, u"Region"_s, 20, {}).condition = u"<Sales.\"REGION\">"_s;
    builder.band(ReportBandKind::MasterData, u"Sale"_s, 20, {}, u"Sales"_s);
    builder.band(ReportBandKind::GroupFooter, u"RegionEnd"_s, 40,
                 {ReportBuilder::memo(u"Last"_s, 0, 100, u"[Sales.\"REGION\"] [Sales.\"NO\"]"_s)});
    ReportMemoryDataSource sales(u"Sales"_s, {u"REGION"_s, u"NO"_s});
    for (int i = 1; i <= 6; ++i)
        sales.appendRow({i <= 5 ? u"Ege"_s : u"Marmara"_s, i});
    ReportEvaluationContext context;
    context.bind(&sales);

    // Returning false at once stops after the first page, while the group footer is still waiting
    // to print.
    const PreparedReport stopped =
        ReportEngine::prepare(builder.build(), context, [](const PreparedReport &) { return false; });

    QCOMPARE(stopped.pages.size(), 1);
    QCOMPARE(stopped.pages.first().bands.last().name, u"Sale"_s);
    // After the stop, the name Sales must resolve to the caller's source again.
    QCOMPARE(context.dataSource(ReportNameKey::of(u"Sales")), &sales);
    const PreparedReport again = ReportEngine::prepare(builder.build(), context);
    // A full run prints the footer first on page 2 with Ege and 5, the group's last row; value()
    // gives empty defaults instead of asserting if the page or text is missing.
    QCOMPARE(again.pages.value(1).texts.value(0).text, u"Ege 5"_s);
}

void TestProgressivePrepare::countingPassIsToldBeforeAnyPage()
{
    ReportMemoryDataSource names = numberedRows(13);
    ReportEvaluationContext context;
    context.bind(&names);
    QStringList told;

    // The computed count needs a counting pass, so the counting callback hears 1, 2 and 3 before
    // the page callback hears page 1, and every page is told with its final total.
    const PreparedReport report = ReportEngine::prepare(
        listTemplate(computedCount), context,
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
        listTemplate(computedCount), context,
        [&](const PreparedReport &) {
            pageTold = true;
            return true;
        },
        [](int counted) { return counted < 2; });

    // The counting callback returned false on its second counted page, so no page was laid out and
    // none was told.
    QVERIFY(!pageTold);
    QCOMPARE(stopped.pages.size(), 0);
    // A later preparation counts every page again.
    QCOMPARE(footerText(ReportEngine::prepare(listTemplate(computedCount), context).pages.first()), u"Sayfa 1 / 3"_s);
}

namespace {

// What prepareCounting returns: the dump of the finished report and how many times the counting
// callback ran.
struct Preparation
{
    QString dump;
    int pagesCounted = 0; // pages the counting pass told of
};

// Prepares over `rows` numbered rows with its own context and lets every page through;
// pagesCounted stays 0 when no counting pass runs.
Preparation prepareCounting(const ReportTemplate &reportTemplate, int rows)
{
    ReportMemoryDataSource names = numberedRows(rows);
    ReportEvaluationContext context;
    context.bind(&names);
    Preparation preparation;
    const PreparedReport report = ReportEngine::prepare(
        reportTemplate, context, [](const PreparedReport &) { return true; },
        [&](int) {
            ++preparation.pagesCounted;
            return true;
        });
    preparation.dump = PreparedReportDump::of(report);
    return preparation;
}

// Rows, a title and a summary around them, and the page count in `where`
// (title, header, footer, summary) as `text`, its `bareText` form in the
// template that writes it in afterwards.
ReportTemplate countIn(const QString &where, const QString &text, bool stretched = false)
{
    ReportBuilder builder;
    // Only the band named by `where` gets the count memo; every other band gets an empty object
    // list.
    const auto objects = [&](const QString &band) {
        return band == where ? QList<ReportObject>{ReportBuilder::memo(u"Count"_s, 0, 150, text)}
                             : QList<ReportObject>{};
    };
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, 20, objects(u"title"_s));
    builder.band(ReportBandKind::PageHeader, u"Header"_s, 20, objects(u"header"_s));
    ReportBand &rows = builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                                    {ReportBuilder::memo(u"Name"_s, 0, 200, u"[Names.\"NAME\"]"_s)}, u"Names"_s);
    ReportBand &summary = builder.band(ReportBandKind::ReportSummary, u"Summary"_s, 20, objects(u"summary"_s));
    builder.band(ReportBandKind::PageFooter, u"Footer"_s, 20, objects(u"footer"_s));
    // A stretched summary whose memo grows to its text's height, so a count placed there can
    // change band heights and so the page count.
    if (stretched) {
        summary.stretched = true;
        for (ReportObject &object : summary.objects)
            object.stretchMode = StretchMode::ActualHeight;
    }
    // The rows reference is not used after the band is added.
    Q_UNUSED(rows);
    return builder.build();
}

} // namespace

void TestProgressivePrepare::writtenInCountMatchesCountedPass_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("bare");
    QTest::addColumn<QString>("computed");

    QTest::newRow("footer") << u"footer"_s << bareCount << computedCount;
    QTest::newRow("header") << u"header"_s << bareCount << computedCount;
    QTest::newRow("title") << u"title"_s << u"[TotalPages#] sayfa"_s << u"[TotalPages# + 0] sayfa"_s;
    // Two counts in one text must both be written in, and both must agree with the two computed
    // forms.
    QTest::newRow("summary, twice in one text")
        << u"summary"_s << u"[TotalPages#]/[TotalPages#]"_s << u"[TotalPages# + 0]/[TotalPages# * 1]"_s;
    // TotalPages without the hash must give the same report as the computed form, with no counting
    // pass.
    QTest::newRow("without the hash") << u"footer"_s << u"[Page#] / [TotalPages]"_s << u"[Page#] / [TotalPages + 0]"_s;
}

// Laid out once with the count written in afterwards, the report is the one
// a counting pass gives, page by page and text by text.
void TestProgressivePrepare::writtenInCountMatchesCountedPass()
{
    QFETCH(QString, where);
    QFETCH(QString, bare);
    QFETCH(QString, computed);

    // Forty rows run to more than two pages in every layout used here, as the check below
    // requires.
    const Preparation once = prepareCounting(countIn(where, bare), 40);
    const Preparation twice = prepareCounting(countIn(where, computed), 40);

    // The bare form never starts a counting pass, yet its written-in numbers leave no "…" behind
    // and match the counted report exactly.
    QCOMPARE(once.pagesCounted, 0);
    QVERIFY(twice.pagesCounted > 2);
    QVERIFY(!once.dump.contains(u"…"_s));
    QCOMPARE(once.dump, twice.dump);
}

void TestProgressivePrepare::countThatCouldMoveThePageIsCountedFirst_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("stretched");

    QTest::newRow("memo growing its band") << u"summary"_s << true;
    QTest::newRow("computed count") << u"footer"_s << false;
}

void TestProgressivePrepare::countThatCouldMoveThePageIsCountedFirst()
{
    QFETCH(QString, where);
    QFETCH(bool, stretched);
    // The stretched case uses the bare count and is still counted, because its band can grow; the
    // footer case uses the computed form.
    const QString text = stretched ? bareCount : computedCount;

    const Preparation preparation = prepareCounting(countIn(where, text, stretched), 40);

    QVERIFY(preparation.pagesCounted > 2);
    // The printed total equals the pages the counting pass told of: after four calls the dump must
    // hold " / 4" closing a text.
    QVERIFY(preparation.dump.contains(u" / %1\""_s.arg(preparation.pagesCounted)));
    QVERIFY(!preparation.dump.contains(u"…"_s));
}

// The ellipsis fitted; the count written in later may not.
void TestProgressivePrepare::writtenInCountThatNoLongerFitsIsListed()
{
    // Rows 20 high above a 20-unit footer leave 131 units, room for six rows a page, so 720 rows
    // make 120 pages; the footer memo is only 12 units wide.
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                 {ReportBuilder::memo(u"Name"_s, 0, 200, u"[Names.\"NAME\"]"_s)}, u"Names"_s);
    builder.band(ReportBandKind::PageFooter, u"Footer"_s, 20,
                 {ReportBuilder::memo(u"Page"_s, 100, 12, u"[TotalPages#]"_s)});
    ReportMemoryDataSource names = numberedRows(6 * 120);
    ReportEvaluationContext context;
    context.bind(&names);

    const PreparedReport report = ReportEngine::prepare(builder.build(), context);

    QCOMPARE(report.pages.size(), 120);
    // The number is still written in although it no longer fits, and each of the 120 pages adds an
    // overflow naming the Page memo.
    QCOMPARE(report.pages.first().texts.last().text, u"120"_s);
    QCOMPARE(report.overflows.size(), 120);
    QCOMPARE(report.overflows.first().page, 1);
    QCOMPARE(report.overflows.last().page, 120);
    QCOMPARE(report.overflows.first().object, u"Page"_s);
}

QTEST_MAIN(TestProgressivePrepare)
#include "tst_ProgressivePrepare.moc"
