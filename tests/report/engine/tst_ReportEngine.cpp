/*
 * Checks what ReportEngine::prepare lays out in paging, grouping, master-detail reports,
 * stretching, drawn objects, templates read from .fr3 XML, error reporting and the sharing of
 * repeated values. Most tests build a template with ReportBuilder, bind named
 * ReportMemoryDataSource rows into a ReportEvaluationContext and compare PreparedReportDump text
 * line by line; the others check chosen positions within a tolerance. The dumped page is 378x227
 * with margins of 38, which leaves 227 − 2·38 = 151 units of height for bands.
 */
#include "TestPictures.h"
#include "PreparedPageNames.h"
#include "ReportBuilder.h"

#include "report/engine/PreparedReportDump.h"
#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportExpressionError.h"
#include "report/expression/ReportMemoryDataSource.h"
#include "report/template/Fr3Reader.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTest>

using namespace PreparedPageNames;

// Templates printed over rows in memory, compared as a text dump of the
// pages (band positions and the texts they print) or by the positions that
// matter to the behaviour.
class TestReportEngine : public QObject
{
    Q_OBJECT
private slots:
    void pagesWithHeaderAndFooter();
    void repeatedValuesShareTheirCharacters();
    void groupsWithTotals();
    void masterWithDetail();
    void titleAndChildBands();
    void stretchedMemoPushesNextBand();
    void memoThatDoesNotStretchClipsItsText_data();
    void memoThatDoesNotStretchClipsItsText();
    void shapesAndPicturesInPageCoordinates();
    void keepTogether_data();
    void keepTogether();
    void startNewPage();
    void templateReadFromFr3();
    void unboundDatasetIsReported();
    void totalsOverAnUnknownBandAreRefused_data();
    void totalsOverAnUnknownBandAreRefused();
};

namespace {

// A prepared page keeps its positions in single precision: to a hundredth
// of a unit.
bool samePlace(double prepared, double expected)
{
    // A tolerance of 0.01 absorbs single-precision storage: a stored 58.000001 matches an expected
    // 58.
    return qAbs(prepared - expected) < 0.01;
}

// Rectangles match only when all four edges do, each within the same tolerance.
bool samePlace(const QRectF &prepared, const QRectF &expected)
{
    return samePlace(prepared.left(), expected.left()) && samePlace(prepared.top(), expected.top())
           && samePlace(prepared.right(), expected.right()) && samePlace(prepared.bottom(), expected.bottom());
}

// Formats a rectangle as "left,top WxH", for example "38,38 60x20", for failure messages.
QString placeText(const QRectF &rect)
{
    return u"%1,%2 %3x%4"_s.arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

ReportMemoryDataSource numberedRows(const QString &name, int count)
{
    ReportMemoryDataSource rows(name, {u"NAME"_s});
    for (int i = 1; i <= count; ++i)
        rows.appendRow({u"Ad %1"_s.arg(i)});
    return rows;
}

// Uses a new context for each call and binds each source under its own name, so no preparation
// sees state left by another one; returns the report as dump text.
QString prepare(const ReportTemplate &reportTemplate, const QList<ReportDataSource *> &sources)
{
    ReportEvaluationContext context;
    for (ReportDataSource *source : sources)
        context.bind(source);
    return PreparedReportDump::of(ReportEngine::prepare(reportTemplate, context));
}

} // namespace

void TestReportEngine::pagesWithHeaderAndFooter()
{
    ReportBuilder builder;
    builder.band(ReportBandKind::PageHeader, u"Header"_s, 20, {ReportBuilder::memo(u"Title"_s, 0, 200, u"Liste"_s)});
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                 {ReportBuilder::memo(u"Name"_s, 0, 200, u"[Line#]. [Names.\"NAME\"]"_s)}, u"Names"_s);
    // The footer sits at the bottom of the printable area, 38 + 151 − 20 = 169, and its memo at
    // x=100 prints at 38 + 100 = 138.
    builder.band(ReportBandKind::PageFooter, u"Footer"_s, 20,
                 {ReportBuilder::memo(u"Page"_s, 100, 100, u"Sayfa [Page#] / [TotalPages#]"_s)});
    // Twelve rows at five a page give 5, 5 and 2 rows over three pages, so each footer's total
    // reads 3.
    ReportMemoryDataSource names = numberedRows(u"Names"_s, 12);

    // 151 units between the margins, 20 for the footer: a header and five
    // rows fit on a page.
    QCOMPARE(prepare(builder.build(), {&names}),
             lines({u"page 1 378x227"_s,
                    u"  band Header y=38 h=20"_s,
                    u"    text y=38 x=38 w=200 h=20 \"Liste\""_s,
                    u"  band Rows y=58 h=20"_s,
                    u"    text y=58 x=38 w=200 h=20 \"1. Ad 1\""_s,
                    u"  band Rows y=78 h=20"_s,
                    u"    text y=78 x=38 w=200 h=20 \"2. Ad 2\""_s,
                    u"  band Rows y=98 h=20"_s,
                    u"    text y=98 x=38 w=200 h=20 \"3. Ad 3\""_s,
                    u"  band Rows y=118 h=20"_s,
                    u"    text y=118 x=38 w=200 h=20 \"4. Ad 4\""_s,
                    u"  band Rows y=138 h=20"_s,
                    u"    text y=138 x=38 w=200 h=20 \"5. Ad 5\""_s,
                    u"  band Footer y=169 h=20"_s,
                    u"    text y=169 x=138 w=100 h=20 \"Sayfa 1 / 3\""_s,
                    u"page 2 378x227"_s,
                    u"  band Header y=38 h=20"_s,
                    u"    text y=38 x=38 w=200 h=20 \"Liste\""_s,
                    u"  band Rows y=58 h=20"_s,
                    u"    text y=58 x=38 w=200 h=20 \"6. Ad 6\""_s,
                    u"  band Rows y=78 h=20"_s,
                    u"    text y=78 x=38 w=200 h=20 \"7. Ad 7\""_s,
                    u"  band Rows y=98 h=20"_s,
                    u"    text y=98 x=38 w=200 h=20 \"8. Ad 8\""_s,
                    u"  band Rows y=118 h=20"_s,
                    u"    text y=118 x=38 w=200 h=20 \"9. Ad 9\""_s,
                    u"  band Rows y=138 h=20"_s,
                    u"    text y=138 x=38 w=200 h=20 \"10. Ad 10\""_s,
                    u"  band Footer y=169 h=20"_s,
                    u"    text y=169 x=138 w=100 h=20 \"Sayfa 2 / 3\""_s,
                    u"page 3 378x227"_s,
                    u"  band Header y=38 h=20"_s,
                    u"    text y=38 x=38 w=200 h=20 \"Liste\""_s,
                    u"  band Rows y=58 h=20"_s,
                    u"    text y=58 x=38 w=200 h=20 \"11. Ad 11\""_s,
                    u"  band Rows y=78 h=20"_s,
                    u"    text y=78 x=38 w=200 h=20 \"12. Ad 12\""_s,
                    u"  band Footer y=169 h=20"_s,
                    u"    text y=169 x=138 w=100 h=20 \"Sayfa 3 / 3\""_s}));
}

void TestReportEngine::groupsWithTotals()
{
    ReportBuilder builder;
    // The group breaks where REGION changes; in the footer, SUM with no band covers the group's
    // rows and COUNT(Sale) counts its Sale rows.
    builder
        .band(ReportBandKind::GroupHeader, u"Region"_s, 20,
              {ReportBuilder::memo(u"RegionName"_s, 0, 200, u"[Sales.\"REGION\"]"_s)})
        .condition = u"Sales.\"REGION\""_s;
    builder.band(ReportBandKind::MasterData, u"Sale"_s, 10,
                 {ReportBuilder::memo(u"Amount"_s, 0, 100, u"[Sales.\"AMOUNT\"]"_s, 10)}, u"Sales"_s);
    builder.band(ReportBandKind::GroupFooter, u"RegionTotal"_s, 10,
                 {ReportBuilder::memo(u"Total"_s, 0, 200,
                                      u"[Sales.\"REGION\"]: [SUM(<Sales.\"AMOUNT\">)] / [COUNT(Sale)]"_s, 10)});
    // Naming the Sale band makes the summary total every row: 10+5+7+1+2 = 25.
    builder.band(ReportBandKind::ReportSummary, u"Summary"_s, 10,
                 {ReportBuilder::memo(u"GrandTotal"_s, 0, 200, u"Genel: [SUM(<Sales.\"AMOUNT\">, Sale)]"_s, 10)});
    // Ege's header sits at 38 and is 20 high, its rows at 58 and 68, its footer at 78; each band
    // starts where the previous one ends.
    ReportMemoryDataSource sales(
        u"Sales"_s, {u"REGION"_s, u"AMOUNT"_s},
        {{u"Ege"_s, 10}, {u"Ege"_s, 5}, {u"Marmara"_s, 7}, {u"Trakya"_s, 1}, {u"Trakya"_s, 2}});

    // A group footer reads the last row of its group, not the next group's.
    QCOMPARE(prepare(builder.build(), {&sales}),
             lines({u"page 1 378x227"_s,
                    u"  band Region y=38 h=20"_s,
                    u"    text y=38 x=38 w=200 h=20 \"Ege\""_s,
                    u"  band Sale y=58 h=10"_s,
                    u"    text y=58 x=38 w=100 h=10 \"10\""_s,
                    u"  band Sale y=68 h=10"_s,
                    u"    text y=68 x=38 w=100 h=10 \"5\""_s,
                    u"  band RegionTotal y=78 h=10"_s,
                    u"    text y=78 x=38 w=200 h=10 \"Ege: 15 / 2\""_s,
                    u"  band Region y=88 h=20"_s,
                    u"    text y=88 x=38 w=200 h=20 \"Marmara\""_s,
                    u"  band Sale y=108 h=10"_s,
                    u"    text y=108 x=38 w=100 h=10 \"7\""_s,
                    u"  band RegionTotal y=118 h=10"_s,
                    u"    text y=118 x=38 w=200 h=10 \"Marmara: 7 / 1\""_s,
                    u"  band Region y=128 h=20"_s,
                    u"    text y=128 x=38 w=200 h=20 \"Trakya\""_s,
                    u"  band Sale y=148 h=10"_s,
                    u"    text y=148 x=38 w=100 h=10 \"1\""_s,
                    u"  band Sale y=158 h=10"_s,
                    u"    text y=158 x=38 w=100 h=10 \"2\""_s,
                    u"  band RegionTotal y=168 h=10"_s,
                    u"    text y=168 x=38 w=200 h=10 \"Trakya: 3 / 2\""_s,
                    u"  band Summary y=178 h=10"_s,
                    u"    text y=178 x=38 w=200 h=10 \"Genel: 25\""_s}));
}

void TestReportEngine::masterWithDetail()
{
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Customer"_s, 10,
                 {ReportBuilder::memo(u"Name"_s, 0, 200, u"[Customers.\"NAME\"]"_s, 10)}, u"Customers"_s);
    // The filter picks each customer's orders by CUSTOMER = ID, so Ayşe (ID 1) gets Kalem and
    // Defter in source order.
    builder
        .band(ReportBandKind::DetailData, u"Order"_s, 10,
              {ReportBuilder::memo(u"Item"_s, 20, 200, u"[Line#] [Orders.\"ITEM\"] [Customers.\"NAME\"]"_s, 10)},
              u"Orders"_s)
        .filter = u"<Orders.\"CUSTOMER\"> = <Customers.\"ID\">"_s;
    // A Footer band after the detail closes each customer's orders with their count and the last
    // item read; Mehmet, who has no orders, gets no footer.
    builder.band(ReportBandKind::Footer, u"OrderTotal"_s, 10,
                 {ReportBuilder::memo(u"Count"_s, 0, 200, u"[COUNT(Order)] sipariş, son [Orders.\"ITEM\"]"_s, 10)});
    ReportMemoryDataSource customers(u"Customers"_s, {u"ID"_s, u"NAME"_s},
                                     {{1, u"Ayşe"_s}, {2, u"Mehmet"_s}, {3, u"İsmail"_s}});
    ReportMemoryDataSource orders(u"Orders"_s, {u"CUSTOMER"_s, u"ITEM"_s},
                                  {{3, u"Masa"_s}, {1, u"Kalem"_s}, {3, u"Sandalye"_s}, {1, u"Defter"_s}});

    // The detail runs again for each customer: its line numbers, footer and
    // count start over, and a customer without orders prints alone.
    QCOMPARE(
        prepare(builder.build(), {&customers, &orders}),
        lines({u"page 1 378x227"_s, u"  band Customer y=38 h=10"_s, u"    text y=38 x=38 w=200 h=10 \"Ayşe\""_s,
               u"  band Order y=48 h=10"_s, u"    text y=48 x=58 w=200 h=10 \"1 Kalem Ayşe\""_s,
               u"  band Order y=58 h=10"_s, u"    text y=58 x=58 w=200 h=10 \"2 Defter Ayşe\""_s,
               u"  band OrderTotal y=68 h=10"_s, u"    text y=68 x=38 w=200 h=10 \"2 sipariş, son Defter\""_s,
               u"  band Customer y=78 h=10"_s, u"    text y=78 x=38 w=200 h=10 \"Mehmet\""_s,
               u"  band Customer y=88 h=10"_s, u"    text y=88 x=38 w=200 h=10 \"İsmail\""_s,
               u"  band Order y=98 h=10"_s, u"    text y=98 x=58 w=200 h=10 \"1 Masa İsmail\""_s,
               u"  band Order y=108 h=10"_s, u"    text y=108 x=58 w=200 h=10 \"2 Sandalye İsmail\""_s,
               u"  band OrderTotal y=118 h=10"_s, u"    text y=118 x=38 w=200 h=10 \"2 sipariş, son Sandalye\""_s}));
}

void TestReportEngine::titleAndChildBands()
{
    ReportBuilder builder;
    // The title is 20 high, so the page header below it starts at 38 + 20 = 58.
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, 20, {ReportBuilder::memo(u"Text"_s, 0, 100, u"Borçlar"_s)});
    builder.band(ReportBandKind::PageHeader, u"Header"_s, 10, {});
    // childName links Row to RowNote, which prints right after each Row with the same row's
    // values; its memo at x=10 lands at 48.
    builder
        .band(ReportBandKind::MasterData, u"Row"_s, 10,
              {ReportBuilder::memo(u"Name"_s, 0, 100, u"[Names.\"NAME\"]"_s, 10)}, u"Names"_s)
        .childName = u"RowNote"_s;
    builder.band(ReportBandKind::Child, u"RowNote"_s, 10,
                 {ReportBuilder::memo(u"Note"_s, 10, 100, u"not [Names.\"NAME\"]"_s, 10)});
    ReportMemoryDataSource names = numberedRows(u"Names"_s, 2);

    // The title comes once, above the first page header; a child follows
    // every printing of its parent with the parent's row.
    QCOMPARE(
        prepare(builder.build(), {&names}),
        lines({u"page 1 378x227"_s, u"  band Title y=38 h=20"_s, u"    text y=38 x=38 w=100 h=20 \"Borçlar\""_s,
               u"  band Header y=58 h=10"_s, u"  band Row y=68 h=10"_s, u"    text y=68 x=38 w=100 h=10 \"Ad 1\""_s,
               u"  band RowNote y=78 h=10"_s, u"    text y=78 x=48 w=100 h=10 \"not Ad 1\""_s,
               u"  band Row y=88 h=10"_s, u"    text y=88 x=38 w=100 h=10 \"Ad 2\""_s, u"  band RowNote y=98 h=10"_s,
               u"    text y=98 x=48 w=100 h=10 \"not Ad 2\""_s}));
}

void TestReportEngine::stretchedMemoPushesNextBand()
{
    const QString note = u"Vadesi geçmiş senetler için ihtarname gönderildi, borçlu ödeme planı istedi."_s;
    ReportBuilder builder;
    ReportObject text = ReportBuilder::memo(u"Note"_s, 0, 100, u"[Notes.\"TEXT\"]"_s);
    // ActualHeight lets the note grow to fit its text, and MaxHeight makes the side memo take the
    // band's final height, as checked below.
    text.stretchMode = StretchMode::ActualHeight;
    ReportObject side = ReportBuilder::memo(u"Side"_s, 100, 50, u"yan"_s);
    side.stretchMode = StretchMode::MaxHeight;
    // The band is stretched so it can grow with its memos; memoThatDoesNotStretchClipsItsText
    // covers the case where it is not.
    builder.band(ReportBandKind::MasterData, u"Row"_s, 20, {text, side}, u"Notes"_s).stretched = true;
    builder.band(ReportBandKind::ReportSummary, u"Summary"_s, 20, {ReportBuilder::memo(u"End"_s, 0, 100, u"son"_s)});
    ReportMemoryDataSource notes(u"Notes"_s, {u"TEXT"_s}, {{note}});
    ReportEvaluationContext context;
    context.bind(&notes);

    const PreparedPage page = ReportEngine::prepare(builder.build(), context).pages.value(0);

    QCOMPARE(page.bands.size(), 2);
    const PreparedBand row = page.bands.at(0);
    const QFont font = page.texts.at(0).style->font;
    // Wrapped height of the note measured at 96 units, 4 less than the memo's 100.
    const double wrapped = QFontMetricsF(font).boundingRect(QRectF(0, 0, 96, 1e6), Qt::TextWordWrap, note).height();
    QVERIFY2(wrapped > 2 * QFontMetricsF(font).lineSpacing(), "the note wraps to three lines or more");
    // Room for every line as painted, measured with a little width to spare.
    QVERIFY2(row.height >= wrapped + 2, qPrintable(QString::number(row.height)));
    // Upper bound: the row is at most one line spacing plus one unit taller than the measured
    // text.
    QVERIFY2(row.height <= wrapped + 2 + QFontMetricsF(font).lineSpacing() + 1, qPrintable(QString::number(row.height)));
    // The summary starts exactly where the grown row ends.
    QCOMPARE(page.bands.at(1).top, row.top + row.height);
    // The note's clip starts at the left margin and spans its own 100 units of width and the whole
    // grown band.
    const QRectF noteClip = page.texts.at(0).clip;
    QVERIFY2(samePlace(noteClip, QRectF(page.margins.left(), row.top, 100, row.height)),
             qPrintable(placeText(noteClip)));
    QCOMPARE(page.texts.at(1).clip.height(),
             row.height); // a MaxHeight memo follows the band
    QCOMPARE(page.texts.at(2).text, u"son"_s);
    QVERIFY(samePlace(page.texts.at(2).clip.top(), row.top + row.height));
}

void TestReportEngine::memoThatDoesNotStretchClipsItsText_data()
{
    QTest::addColumn<bool>("bandStretched");
    QTest::addColumn<StretchMode>("stretchMode");

    // In one case the band refuses to grow, in the other the memo does; both must give the same
    // 60x20 clip.
    QTest::newRow("band does not stretch") << false << StretchMode::ActualHeight;
    QTest::newRow("memo does not stretch") << true << StretchMode::DontStretch;
}

void TestReportEngine::memoThatDoesNotStretchClipsItsText()
{
    QFETCH(bool, bandStretched);
    QFETCH(StretchMode, stretchMode);
    ReportBuilder builder;
    ReportObject text = ReportBuilder::memo(u"Note"_s, 0, 60, u"Uzun bir açıklama kutusuna sığmayan metin"_s);
    text.stretchMode = stretchMode;
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, 20, {text}).stretched = bandStretched;
    builder.band(ReportBandKind::ReportSummary, u"Summary"_s, 20, {ReportBuilder::memo(u"End"_s, 0, 60, u"son"_s)});
    // No data source is bound, as the template has only a title and a summary.
    ReportEvaluationContext context;

    const PreparedPage page = ReportEngine::prepare(builder.build(), context).pages.value(0);

    const double top = page.margins.top();
    const QRectF clip = page.texts.at(0).clip;
    // The clip stays at the memo's designed 60x20 at the margin corner, and the text rectangle is
    // drawn inside it.
    QVERIFY2(samePlace(clip, QRectF(page.margins.left(), top, 60, 20)), qPrintable(placeText(clip)));
    QVERIFY(clip.contains(page.texts.at(0).rect));
    // The title kept its 20 units, so the summary starts at top + 20.
    QCOMPARE(page.bands.at(1).top, top + 20);
}

void TestReportEngine::shapesAndPicturesInPageCoordinates()
{
    // A memo with frame lines and a fill comes out as one prepared rectangle carrying the memo's
    // place, fill colour, frame lines and frame width.
    ReportObject boxed = ReportBuilder::memo(u"Boxed"_s, 10, 100, u"kutu"_s);
    boxed.geometry.moveTop(5);
    boxed.frame.lines = ReportFrame::Left | ReportFrame::Bottom;
    boxed.frame.width = 2;
    boxed.fillColor = ReportColor::fromRgb(QColor(Qt::yellow));
    ReportObject rule;
    rule.kind = ReportObjectKind::Line;
    // A zero-height rectangle, so the line runs from its left edge to its right edge at y=30.
    rule.geometry = QRectF(0, 30, 200, 0);
    ReportObject logo;
    logo.kind = ReportObjectKind::Picture;
    logo.geometry = QRectF(210, 0, 40, 40);
    logo.picture = ReportPicture::fromImage(solidColourPng(Qt::red));
    ReportObject photo;
    photo.kind = ReportObjectKind::Picture;
    photo.geometry = QRectF(260, 0, 40, 40);
    // With a dataset and a field set, the picture is read from each row's IMAGE value rather than
    // from a fixed image.
    photo.dataSetName = u"Photos"_s;
    photo.dataField = u"IMAGE"_s;
    ReportBuilder builder;
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, 50, {boxed, rule, logo});
    builder.band(ReportBandKind::MasterData, u"Photo"_s, 40, {photo}, u"Photos"_s);
    ReportMemoryDataSource photos(u"Photos"_s, {u"IMAGE"_s}, {{solidColourPng(Qt::blue)}});
    ReportEvaluationContext context;
    context.bind(&photos);

    const PreparedPage page = ReportEngine::prepare(builder.build(), context).pages.value(0);

    // Expected places are offsets from the top-left margin corner; the title band starts there, so
    // its objects keep their band coordinates.
    const QPointF corner(page.margins.left(), page.margins.top());
    QCOMPARE(page.rectangles.size(), 1);
    const QRectF box = page.rectangles.at(0).rect;
    // The box is the memo's 100 units wide at (10, 5) and comes out 20 high.
    QVERIFY2(samePlace(box, QRectF(corner + QPointF(10, 5), QSizeF(100, 20))), qPrintable(placeText(box)));
    QCOMPARE(page.rectangles.at(0).style->fill, QColor(Qt::yellow));
    QCOMPARE(page.rectangles.at(0).style->frameLines, ReportFrame::Left | ReportFrame::Bottom);
    QCOMPARE(page.rectangles.at(0).style->frameWidth, 2.0);
    QCOMPARE(page.lines.size(), 1);
    QCOMPARE(page.lines.at(0).from, corner + QPointF(0, 30));
    QCOMPARE(page.lines.at(0).to, corner + QPointF(200, 30));
    QCOMPARE(page.pictures.size(), 2);
    QCOMPARE(page.pictures.at(0).image, solidColourPng(Qt::red));
    QCOMPARE(page.pictures.at(0).rect, QRectF(corner + QPointF(210, 0), QSizeF(40, 40)));
    QCOMPARE(page.pictures.at(1).image, solidColourPng(Qt::blue)); // read from the row's blob field
    // The Photo band follows the 50-high title, so its picture lands 50 below the corner.
    QCOMPARE(page.pictures.at(1).rect, QRectF(corner + QPointF(260, 50), QSizeF(40, 40)));
}

void TestReportEngine::keepTogether_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QStringList>("pages");

    // Ege takes 100 of the 151 units; Marmara's header and first row fit
    // below it, its whole group does not.
    QTest::newRow("group split") << false << QStringList{u"Region Sale Sale Sale Sale Region Sale"_s, u"Sale Sale"_s};
    // When kept together, Marmara's header and all three of its rows move to page 2, instead of
    // splitting one row on page 1 and two on page 2.
    QTest::newRow("group kept") << true << QStringList{u"Region Sale Sale Sale Sale"_s, u"Region Sale Sale Sale"_s};
}

void TestReportEngine::keepTogether()
{
    QFETCH(bool, keep);
    QFETCH(QStringList, pages);
    ReportBuilder builder;
    ReportBand &group = builder.band(ReportBandKind::GroupHeader, u"Region"_s, 20,
                                     {ReportBuilder::memo(u"Name"_s, 0, 100, u"[Sales.\"REGION\"]"_s)});
    group.condition = u"<Sales.\"REGION\">"_s;
    group.keepTogether = keep;
    builder.band(ReportBandKind::MasterData, u"Sale"_s, 20, {}, u"Sales"_s);
    ReportMemoryDataSource sales(u"Sales"_s, {u"REGION"_s});
    for (const QString &region : {u"Ege"_s, u"Ege"_s, u"Ege"_s, u"Ege"_s, u"Marmara"_s, u"Marmara"_s, u"Marmara"_s})
        sales.appendRow({region});
    ReportEvaluationContext context;
    context.bind(&sales);

    QCOMPARE(bandsByPage(ReportEngine::prepare(builder.build(), context)), pages);
}

void TestReportEngine::startNewPage()
{
    ReportBuilder builder;
    builder.band(ReportBandKind::PageHeader, u"Header"_s, 20,
                 {ReportBuilder::memo(u"Page"_s, 0, 100, u"[Page#]/[TotalPages#]"_s)});
    ReportBand &group = builder.band(ReportBandKind::GroupHeader, u"Region"_s, 20, {});
    group.condition = u"Sales.\"REGION\""_s;
    // Each new group starts a page, so the two Ege rows share page 1 while Marmara and Trakya get
    // pages 2 and 3.
    group.startNewPage = true;
    builder.band(ReportBandKind::MasterData, u"Sale"_s, 20, {}, u"Sales"_s);
    ReportMemoryDataSource sales(u"Sales"_s, {u"REGION"_s}, {{u"Ege"_s}, {u"Ege"_s}, {u"Marmara"_s}, {u"Trakya"_s}});
    ReportEvaluationContext context;
    context.bind(&sales);

    const PreparedReport report = ReportEngine::prepare(builder.build(), context);

    QCOMPARE(bandsByPage(report),
             (QStringList{u"Header Region Sale Sale"_s, u"Header Region Sale"_s, u"Header Region Sale"_s}));
    // The page header's text is the first text on each page; on the third page it reads 3/3.
    QCOMPARE(report.pages.at(2).texts.at(0).text, u"3/3"_s);
}

void TestReportEngine::templateReadFromFr3()
{
    // PaperWidth 100 and PaperHeight 60 come out as a 378x227 page, 3.78 units to each: the
    // margins of 10 become 38. The band Top values do not set where a band prints, since
    // PageHeader1 lands at 38. &#34; is an escaped quote, so Memo2's text reads [Fr_Borclu."ADI"],
    // and Left 10 and 160 print at 48 and 198.
    const QByteArray fr3 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                           "<TfrxReport Version=\"6.0\"><TfrxReportPage Name=\"Page1\" "
                           "PaperWidth=\"100\" PaperHeight=\"60\" "
                           "PaperSize=\"256\" LeftMargin=\"10\" RightMargin=\"10\" TopMargin=\"10\" "
                           "BottomMargin=\"10\">"
                           "<TfrxPageHeader Name=\"PageHeader1\" Top=\"20\" Width=\"302\" "
                           "Height=\"20\">"
                           "<TfrxMemoView Name=\"Memo1\" Width=\"200\" Height=\"20\" "
                           "Text=\"Borçlular\"/></TfrxPageHeader>"
                           "<TfrxMasterData Name=\"MasterData1\" Top=\"60\" Width=\"302\" "
                           "Height=\"20\" DataSetName=\"Fr_Borclu\">"
                           "<TfrxMemoView Name=\"Memo2\" Left=\"10\" Width=\"150\" Height=\"20\" "
                           "Text=\"[Fr_Borclu.&#34;ADI&#34;]\"/>"
                           "<TfrxMemoView Name=\"Memo3\" Left=\"160\" Width=\"80\" Height=\"20\" "
                           "DisplayFormat.FormatStr=\"%2.2n\" "
                           "DisplayFormat.Kind=\"fkNumeric\" "
                           "Text=\"[Fr_Borclu.&#34;BAKIYE&#34;]\"/></TfrxMasterData>"
                           "</TfrxReportPage></TfrxReport>";
    // Under the numeric display format, 1250.5 prints as 1.250,50 and 80 as 80,00.
    ReportMemoryDataSource debtors(u"Fr_Borclu"_s, {u"ADI"_s, u"BAKIYE"_s},
                                   {{u"Şükrü Öztürk"_s, 1250.5}, {u"Çağla Işık"_s, 80}});

    QCOMPARE(
        prepare(Fr3Reader::parse(fr3, u"borclu.fr3"_s), {&debtors}),
        lines({u"page 1 378x227"_s, u"  band PageHeader1 y=38 h=20"_s, u"    text y=38 x=38 w=200 h=20 \"Borçlular\""_s,
               u"  band MasterData1 y=58 h=20"_s, u"    text y=58 x=48 w=150 h=20 \"Şükrü Öztürk\""_s,
               u"    text y=58 x=198 w=80 h=20 \"1.250,50\""_s, u"  band MasterData1 y=78 h=20"_s,
               u"    text y=78 x=48 w=150 h=20 \"Çağla Işık\""_s, u"    text y=78 x=198 w=80 h=20 \"80,00\""_s}));
}

void TestReportEngine::unboundDatasetIsReported()
{
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20, {}, u"Missing"_s);
    ReportEvaluationContext context;

    // Preparing a data band over a dataset that has no bound source throws ReportExpressionError.
    QVERIFY_THROWS_EXCEPTION(ReportExpressionError, ReportEngine::prepare(builder.build(), context));
}

void TestReportEngine::totalsOverAnUnknownBandAreRefused_data()
{
    QTest::addColumn<QString>("summaryText");
    QTest::addColumn<QString>("error");

    // Each row gives the summary text and the expected message, which starts with the band and
    // memo names; an empty message means the report must prepare.
    QTest::newRow("SUM over a missing band")
        << u"[SUM(<Sales.\"AMOUNT\">, Satis)]"_s << u"Summary.Total: Toplamın bandı sayfada yok: Satis"_s;
    QTest::newRow("COUNT over a missing band") << u"[COUNT(Yok)]"_s << u"Summary.Total: Toplamın bandı sayfada yok: Yok"_s;
    // Every total in the text is checked, not just the first: COUNT(Sale) is accepted, but Eksik
    // is still reported.
    QTest::newRow("missing band after a known one")
        << u"[COUNT(Sale)] / [MAX(<Sales.\"AMOUNT\">, Eksik, 2)]"_s
        << u"Summary.Total: Toplamın bandı sayfada yok: Eksik"_s;
    // Band names in totals match regardless of case: SALE and sale both find the Sale band.
    QTest::newRow("band named in another case") << u"[SUM(<Sales.\"AMOUNT\">, SALE)] / [COUNT(sale)]"_s << QString();
    QTest::newRow("own data band by default") << u"[SUM(<Sales.\"AMOUNT\">)]"_s << QString();
}

// The error comes before any row is read, so a summary that would print a
// silent 0 never reaches paper.
void TestReportEngine::totalsOverAnUnknownBandAreRefused()
{
    QFETCH(QString, summaryText);
    QFETCH(QString, error);
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Sale"_s, 10,
                 {ReportBuilder::memo(u"Amount"_s, 0, 100, u"[Sales.\"AMOUNT\"]"_s, 10)}, u"Sales"_s);
    builder.band(ReportBandKind::ReportSummary, u"Summary"_s, 10,
                 {ReportBuilder::memo(u"Total"_s, 0, 200, summaryText, 10)});
    ReportMemoryDataSource sales(u"Sales"_s, {u"AMOUNT"_s}, {{10}, {5}});
    ReportEvaluationContext context;
    context.bind(&sales);

    // If nothing is thrown, the expected error must be empty and one page must be printed; if
    // something is thrown, its message must equal the expected one, so an error in a case that
    // expects none fails against the empty string.
    try {
        const PreparedReport prepared = ReportEngine::prepare(builder.build(), context);
        QVERIFY2(error.isEmpty(), qPrintable(u"no error, expected: "_s + error));
        QCOMPARE(prepared.pages.size(), 1);
    } catch (const ReportExpressionError &raised) {
        QCOMPARE(raised.message(), error);
    }
}

// A long list keeps thousands of copies of a column's few values (a
// currency, a state, a due date): each value's characters are held once, and
// every text and frame of a column shares one style.
void TestReportEngine::repeatedValuesShareTheirCharacters()
{
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                 {ReportBuilder::memo(u"State"_s, 0, 100, u"[Notes.\"STATE\"]"_s),
                  ReportBuilder::memo(u"Currency"_s, 100, 100, u"TL"_s)},
                 u"Notes"_s);
    ReportMemoryDataSource notes(u"Notes"_s, {u"STATE"_s});
    for (const QString &state : {u"Ödendi"_s, u"Ödendi"_s, u"Ödenmedi"_s, u"Ödenmedi"_s, u"Ödendi"_s})
        notes.appendRow({state});
    ReportEvaluationContext context;
    context.bind(&notes);

    const PreparedReport report = ReportEngine::prepare(builder.build(), context);

    const QList<PreparedText> &texts = report.pages.first().texts;
    QCOMPARE(texts.size(), 10);
    QCOMPARE(texts.at(0).text, u"Ödendi"_s);
    // The first two rows both print Ödendi, and their two texts point at the same character
    // buffer.
    QCOMPARE(texts.at(2).text.constData(), texts.at(0).text.constData());
    QCOMPARE(texts.at(6).text.constData(), texts.at(4).text.constData());
    // Different values keep separate buffers.
    QVERIFY(texts.at(4).text.constData() != texts.at(0).text.constData());
    QCOMPARE(texts.at(4).text, u"Ödenmedi"_s);
    // The constant TL printed on each row shares one buffer as well.
    QCOMPARE(texts.at(3).text.constData(), texts.at(1).text.constData());
    // Even indices hold the State memo and odd indices the Currency memo, two texts a row; every
    // row reuses its column's style object.
    for (int row = 1; row < 5; ++row) {
        QCOMPARE(texts.at(2 * row).style.data(), texts.at(0).style.data());
        QCOMPARE(texts.at(2 * row + 1).style.data(), texts.at(1).style.data());
    }
    // The two columns keep distinct style objects.
    QVERIFY(texts.at(0).style.data() != texts.at(1).style.data());
}

QTEST_MAIN(TestReportEngine)
#include "tst_ReportEngine.moc"
