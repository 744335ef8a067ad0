/*
 * Builds small reports with ReportBuilder, runs them through ReportEngine::prepare on in-memory
 * data sources and checks which bands and texts land on which page. The page header and footer
 * bring their child bands onto every page. Headers and group headers marked reprintOnNewPage come
 * back on a page their data continues on. One test compares a full PreparedReportDump against a
 * golden listing. The others compare band names per page from PreparedPageNames::bandsByPage and
 * the texts of the second page. The last test checks that the reprint flag is read from and
 * written back to the .fr3 format.
 */
#include "PreparedPageNames.h"
#include "ReportBuilder.h"

#include "report/engine/PreparedReportDump.h"
#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"
#include "report/template/Fr3Reader.h"
#include "report/template/Fr3Writer.h"

#include <QTest>

using namespace PreparedPageNames;

// Bands that come again on every page: the page header's and footer's
// children, and headers and group headers reprinted on each page their
// data continues on.
class TestBandsOnEveryPage : public QObject
{
    Q_OBJECT
private slots:
    void pageHeaderAndFooterBringTheirChildren();
    void headersReprintedOnNewPage_data();
    void headersReprintedOnNewPage();
    void reprintFlagSurvivesFr3RoundTrip();
};

namespace {

// Collects a page's printed texts in the order the page holds them. Bands without memos add
// nothing, so only the group header and footer memos show up.
QStringList texts(const PreparedPage &page)
{
    QStringList found;
    for (const PreparedText &text : page.texts)
        found.append(text.text);
    return found;
}

} // namespace

void TestBandsOnEveryPage::pageHeaderAndFooterBringTheirChildren()
{
    ReportBuilder builder;
    // childName links this band to the HeaderNote band below by name, so the child is printed
    // right under the header on every page.
    builder.band(ReportBandKind::PageHeader, u"Header"_s, 20, {ReportBuilder::memo(u"Title"_s, 0, 200, u"Liste"_s)})
        .childName = u"HeaderNote"_s;
    builder.band(ReportBandKind::Child, u"HeaderNote"_s, 10,
                 {ReportBuilder::memo(u"Note"_s, 0, 200, u"Sayfa [Page#]"_s, 10)});
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                 {ReportBuilder::memo(u"Name"_s, 0, 200, u"[Names.\"NAME\"]"_s)}, u"Names"_s);
    builder.band(ReportBandKind::PageFooter, u"Footer"_s, 20, {ReportBuilder::memo(u"End"_s, 0, 100, u"Alt"_s)})
        .childName = u"FooterNote"_s;
    builder.band(ReportBandKind::Child, u"FooterNote"_s, 10,
                 {ReportBuilder::memo(u"Note2"_s, 0, 100, u"[Page#]. sayfa sonu"_s, 10)});
    ReportMemoryDataSource names(u"Names"_s, {u"NAME"_s});
    for (int i = 1; i <= 5; ++i)
        names.appendRow({u"Ad %1"_s.arg(i)});
    ReportEvaluationContext context;
    context.bind(&names);

    // The footer and its child take 30 of the 151 units at the bottom, the
    // header and its child 30 at the top: four rows fit between them.
    QCOMPARE(PreparedReportDump::of(ReportEngine::prepare(builder.build(), context)),
             lines({u"page 1 378x227"_s,
                    u"  band Header y=38 h=20"_s,
                    u"    text y=38 x=38 w=200 h=20 \"Liste\""_s,
                    u"  band HeaderNote y=58 h=10"_s,
                    u"    text y=58 x=38 w=200 h=10 \"Sayfa 1\""_s,
                    u"  band Rows y=68 h=20"_s,
                    u"    text y=68 x=38 w=200 h=20 \"Ad 1\""_s,
                    u"  band Rows y=88 h=20"_s,
                    u"    text y=88 x=38 w=200 h=20 \"Ad 2\""_s,
                    u"  band Rows y=108 h=20"_s,
                    u"    text y=108 x=38 w=200 h=20 \"Ad 3\""_s,
                    u"  band Rows y=128 h=20"_s,
                    u"    text y=128 x=38 w=200 h=20 \"Ad 4\""_s,
                    u"  band Footer y=159 h=20"_s,
                    u"    text y=159 x=38 w=100 h=20 \"Alt\""_s,
                    u"  band FooterNote y=179 h=10"_s,
                    u"    text y=179 x=38 w=100 h=10 \"1. sayfa sonu\""_s,
                    u"page 2 378x227"_s,
                    u"  band Header y=38 h=20"_s,
                    u"    text y=38 x=38 w=200 h=20 \"Liste\""_s,
                    u"  band HeaderNote y=58 h=10"_s,
                    u"    text y=58 x=38 w=200 h=10 \"Sayfa 2\""_s,
                    u"  band Rows y=68 h=20"_s,
                    u"    text y=68 x=38 w=200 h=20 \"Ad 5\""_s,
                    u"  band Footer y=159 h=20"_s,
                    u"    text y=159 x=38 w=100 h=20 \"Alt\""_s,
                    u"  band FooterNote y=179 h=10"_s,
                    u"    text y=179 x=38 w=100 h=10 \"2. sayfa sonu\""_s}));
}

void TestBandsOnEveryPage::headersReprintedOnNewPage_data()
{
    QTest::addColumn<bool>("reprintTitles");
    QTest::addColumn<bool>("reprintRegion");
    QTest::addColumn<QStringList>("regions");
    QTest::addColumn<QString>("secondPage");
    QTest::addColumn<QStringList>("secondPageTexts");

    // Page 1 holds the page header, the titles, the region and six sales.
    const QStringList egeGoesOn = {u"Ege"_s, u"Ege"_s, u"Ege"_s, u"Ege"_s, u"Ege"_s,
                                   u"Ege"_s, u"Ege"_s, u"Ege"_s, u"Marmara"_s};
    const QStringList egeGoesOnTexts = {u"son Ege"_s, u"Marmara"_s, u"son Marmara"_s};
    // Eight Ege sales leave two of them for page 2. There the Ege group closes, and one Marmara
    // sale follows with its own header and footer.
    QTest::newRow("both") << true << true << egeGoesOn
                          << u"Header Titles Region Sale Sale RegionEnd Region Sale RegionEnd"_s
                          << QStringList{u"Ege"_s} + egeGoesOnTexts;
    QTest::newRow("titles only") << true << false << egeGoesOn
                                 << u"Header Titles Sale Sale RegionEnd Region Sale RegionEnd"_s << egeGoesOnTexts;
    QTest::newRow("region only") << false << true << egeGoesOn
                                 << u"Header Region Sale Sale RegionEnd Region Sale RegionEnd"_s
                                 << QStringList{u"Ege"_s} + egeGoesOnTexts;
    QTest::newRow("neither") << false << false << egeGoesOn << u"Header Sale Sale RegionEnd Region Sale RegionEnd"_s
                             << egeGoesOnTexts;
    // The group's footer is still the group's: its header comes back above it.
    QTest::newRow("only the footer moves")
        << true << true << QStringList(6, u"Ege"_s) << u"Header Titles Region RegionEnd"_s
        << QStringList{u"Ege"_s, u"son Ege"_s};
    // A group closed on the first page is not reprinted on the second.
    QTest::newRow("next group starts the page")
        << true << true << QStringList{u"Ege"_s, u"Ege"_s, u"Ege"_s, u"Ege"_s, u"Ege"_s, u"Marmara"_s, u"Marmara"_s}
        << u"Header Titles Region Sale Sale RegionEnd"_s << QStringList{u"Marmara"_s, u"son Marmara"_s};
}

void TestBandsOnEveryPage::headersReprintedOnNewPage()
{
    QFETCH(bool, reprintTitles);
    QFETCH(bool, reprintRegion);
    QFETCH(QStringList, regions);
    QFETCH(QString, secondPage);
    QFETCH(QStringList, secondPageTexts);
    ReportBuilder builder;
    builder.band(ReportBandKind::PageHeader, u"Header"_s, 10, {});
    // band() returns a reference to the band it added, so the flag can be set on it directly.
    builder.band(ReportBandKind::Header, u"Titles"_s, 10, {}).reprintOnNewPage = reprintTitles;
    ReportBand &region = builder.band(ReportBandKind::GroupHeader, u"Region"_s, 10,
                                      {ReportBuilder::memo(u"Name"_s, 0, 100, u"[Sales.\"REGION\"]"_s, 10)});
    // The group header starts a new group each time this expression's value changes from one row
    // to the next.
    region.condition = u"<Sales.\"REGION\">"_s;
    region.reprintOnNewPage = reprintRegion;
    builder.band(ReportBandKind::MasterData, u"Sale"_s, 20, {}, u"Sales"_s);
    builder.band(ReportBandKind::GroupFooter, u"RegionEnd"_s, 20,
                 {ReportBuilder::memo(u"Last"_s, 0, 100, u"son [Sales.\"REGION\"]"_s)});
    ReportMemoryDataSource sales(u"Sales"_s, {u"REGION"_s});
    for (const QString &name : regions)
        sales.appendRow({name});
    ReportEvaluationContext context;
    context.bind(&sales);

    const PreparedReport report = ReportEngine::prepare(builder.build(), context);

    QCOMPARE(report.pages.size(), 2);
    // Every row checks page 1 only up to the first five sales, because the rows differ in what
    // follows on page 1.
    QVERIFY(bandsByPage(report).at(0).startsWith(u"Header Titles Region Sale Sale Sale Sale Sale"_s));
    QCOMPARE(bandsByPage(report).at(1), secondPage);
    QCOMPARE(texts(report.pages.at(1)), secondPageTexts);
}

void TestBandsOnEveryPage::reprintFlagSurvivesFr3RoundTrip()
{
    // Two bands carry ReprintOnNewPage="True". The master data band does not, and it must read
    // back as false.
    const QByteArray fr3 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                           "<TfrxReport Version=\"6.0\"><TfrxReportPage Name=\"Page1\">"
                           "<TfrxHeader Name=\"Header1\" Top=\"20\" Width=\"302\" Height=\"20\" "
                           "ReprintOnNewPage=\"True\"/>"
                           "<TfrxGroupHeader Name=\"GroupHeader1\" Top=\"50\" Width=\"302\" Height=\"20\" "
                           "Condition=\"Sales.&#34;REGION&#34;\" ReprintOnNewPage=\"True\"/>"
                           "<TfrxMasterData Name=\"MasterData1\" Top=\"80\" Width=\"302\" Height=\"20\" "
                           "DataSetName=\"Sales\"/>"
                           "<TfrxFooter Name=\"Footer1\" Top=\"110\" Width=\"302\" Height=\"20\"/>"
                           "</TfrxReportPage></TfrxReport>";
    const ReportTemplate read = Fr3Reader::parse(fr3, u"satis.fr3"_s);
    const QList<ReportBand> &bands = read.pages.first().bands;
    QCOMPARE(bands.size(), 4);
    QVERIFY(bands.at(0).reprintOnNewPage);
    QVERIFY(bands.at(1).reprintOnNewPage);
    QVERIFY(!bands.at(2).reprintOnNewPage);

    const QByteArray written = Fr3Writer::toBytes(read);

    // Exactly two flags are written, so a band without the flag does not gain one on writing.
    // Reading the written bytes back must give the same bands.
    QCOMPARE(written.count("ReprintOnNewPage=\"True\""), 2);
    QCOMPARE(Fr3Reader::parse(written, u"satis.fr3"_s).pages.first().bands, bands);
}

QTEST_MAIN(TestBandsOnEveryPage)
#include "tst_BandsOnEveryPage.moc"
