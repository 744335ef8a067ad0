/*
 * Qt Test cases check how the report engine fits memo text, places pictures, splits a band taller
 * than a page, and checks fixed texts without data. Each case builds a definition with
 * ReportBuilder and prepares it through ReportEngine::prepare with an evaluation context. Where
 * rows are needed, that context is bound to an in-memory data source. The test then inspects the
 * prepared pages, texts, pictures, frame rectangles and overflow list. Printed text is measured
 * again with MemoTextLayout::size, so "fits" is judged the same way the painter lays the text out.
 */
#include "../ReportBuilder.h"
#include "../TestPictures.h"

#include "report/engine/FixedTextCheck.h"
#include "report/engine/MemoTextLayout.h"
#include "report/engine/ReportEngine.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One long run of letters with no space, so it can only fit a narrow box by breaking inside the
// word; the word-break rows use it.
const QString amountInWords = u"DOKUZYÜZSEKSENYEDİMİLYARALTIYÜZELLİDÖRTMİLYONÜÇYÜZYİRMİBİRBİNDOKUZYÜZSEKSENYEDİ"
                                "TL.ALTMIŞBEŞKR."_s;

// Puts the single object in a ReportTitle band named "Title" that is exactly as tall as the
// object, and prepares it with an empty context, so the object must not need data.
PreparedReport printTitle(const ReportObject &object)
{
    ReportBuilder builder;
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, object.geometry.height(), {object});
    ReportEvaluationContext context;
    return ReportEngine::prepare(builder.build(), context);
}

// Encodes a solid image of the given size as PNG bytes, so the picture tests get a real image
// whose natural size is known.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Registers TextWrap with Qt's meta-type system so it can be carried in a QVariant.
Q_DECLARE_METATYPE(TextWrap)

// Texts are fitted to their memos or reported; pictures take the place
// their object's settings give them.
class TestTextAndPictureFit : public QObject
{
    Q_OBJECT
private slots:
    void textIsFittedOrReported_data();
    void textIsFittedOrReported();
    void overflowNamesItsPage();
    void pictureIsPlacedInItsBox_data();
    void pictureIsPlacedInItsBox();
    void pictureThatIsNoImageIsLeftOut();
    void bandTallerThanAPageGoesOnOverThePages();
    void fixedTextsAreCheckedWithoutData();
};

void TestTextAndPictureFit::textIsFittedOrReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("shrinkToFit");
    QTest::addColumn<bool>("wordBreak");
    QTest::addColumn<int>("expectedSize"); // 0: smaller than the memo's 13 pixels
    QTest::addColumn<bool>("reported");

    const QString name = u"YILDIZ İNŞAAT MALZEMELERİ TİCARET VE SANAYİ LİMİTED ŞİRKETİ"_s;
    QTest::newRow("fits as it is") << u"ALİ YILMAZ"_s << 200.0 << 20.0 << true << false << 13 << false;
    // The 330-wide rows differ only in shrinkToFit: allowed, the font drops below 13 and nothing
    // is reported; forbidden, the text stays at 13 and is reported as overflowing.
    QTest::newRow("too wide, shrinks onto its line") << name << 330.0 << 20.0 << true << false << 0 << false;
    QTest::newRow("too wide, may not shrink") << name << 330.0 << 20.0 << false << false << 13 << true;
    // At width 120 the name does not fit even at size 8, so the text is reported and left at that
    // smallest size.
    QTest::newRow("too long even at the smallest size") << name << 120.0 << 20.0 << true << false << 8 << true;
    QTest::newRow("one long word breaks inside") << amountInWords << 300.0 << 70.0 << false << true << 13 << false;
    QTest::newRow("one long word may not break") << amountInWords << 300.0 << 70.0 << false << false << 13 << true;
    // Height 34 is too short for the broken lines at full size, so the word must break and shrink
    // at once.
    QTest::newRow("long word breaks and shrinks") << amountInWords << 300.0 << 34.0 << true << true << 0 << false;
}

void TestTextAndPictureFit::textIsFittedOrReported()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, shrinkToFit);
    QFETCH(bool, wordBreak);
    QFETCH(int, expectedSize);
    QFETCH(bool, reported);
    ReportObject memo = ReportBuilder::memo(u"Name"_s, 0, width, text, height);
    memo.shrinkToFit = shrinkToFit;
    memo.wordBreak = wordBreak;

    const PreparedReport report = printTitle(memo);

    // QList::value returns a default-constructed item for a missing index, so an absent page or
    // text fails the compares rather than indexing out of range.
    const PreparedText &printed = report.pages.value(0).texts.value(0);
    QCOMPARE(printed.text, text);
    // A shrunk size is accepted anywhere from 8 up to, but not including, 13.
    if (expectedSize == 0)
        QVERIFY2(printed.style->font.pixelSize() < 13 && printed.style->font.pixelSize() >= 8,
                 qPrintable(QString::number(printed.style->font.pixelSize())));
    else
        QCOMPARE(printed.style->font.pixelSize(), expectedSize);
    // Allowing word break switches the wrap mode to WordsOrAnywhere; otherwise text may wrap only
    // between words.
    QCOMPARE(printed.style->wrap, wordBreak ? TextWrap::WordsOrAnywhere : TextWrap::Words);
    QCOMPARE(report.overflows.size(), reported ? 1 : 0);
    // A reported overflow carries the band, the object and the full text, and the case ends here
    // because the fit checks below would fail for such text.
    if (reported) {
        QCOMPARE(report.overflows.first().band, u"Title"_s);
        QCOMPARE(report.overflows.first().object, u"Name"_s);
        QCOMPARE(report.overflows.first().text, text);
        return;
    }
    // What is said to fit does fit, as the painter lays it out.
    const QSizeF size = MemoTextLayout::size(printed.style->font, text, printed.rect.width(), printed.style->wrap);
    QVERIFY2(size.width() <= printed.rect.width(), qPrintable(QString::number(size.width())));
    QVERIFY2(size.height() <= printed.clip.height(), qPrintable(QString::number(size.height())));
}

// Two rows go through a band 100 units tall with a 40-wide memo, and only the second, longer name
// overflows; the overflow's page number counts from 1, so it reads 2.
void TestTextAndPictureFit::overflowNamesItsPage()
{
    ReportBuilder builder;
    ReportObject name = ReportBuilder::memo(u"Name"_s, 0, 40, u"[Names.\"NAME\"]"_s);
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 100, {name}, u"Names"_s);
    ReportMemoryDataSource names(u"Names"_s, {u"NAME"_s}, {{u"ALİ"_s}, {u"KARAOSMANOĞLU MÜHENDİSLİK"_s}});
    ReportEvaluationContext context;
    context.bind(&names);

    const PreparedReport report = ReportEngine::prepare(builder.build(), context);

    QCOMPARE(report.pages.size(), 2); // a row of 100 units to a page
    QCOMPARE(report.overflows.size(), 1);
    QCOMPARE(report.overflows.first().page, 2);
    QCOMPARE(report.overflows.first().band, u"Rows"_s);
}

void TestTextAndPictureFit::pictureIsPlacedInItsBox_data()
{
    QTest::addColumn<bool>("stretched");
    QTest::addColumn<bool>("keepAspectRatio");
    QTest::addColumn<bool>("centered");
    QTest::addColumn<QRectF>("expected"); // relative to the box's corner

    // A 160 x 40 logo in a tall box of 105 x 468.
    QTest::newRow("scaled in proportion, centred") << true << true << true << QRectF(0, 220.875, 105, 26.25);
    QTest::newRow("scaled in proportion, at the top") << true << true << false << QRectF(0, 0, 105, 26.25);
    QTest::newRow("stretched to the box") << true << false << false << QRectF(0, 0, 105, 468);
    // Unstretched, the picture keeps its 160 × 40 size even though keepAspectRatio is set;
    // centring gives (105 − 160) / 2 = −27.5 and (468 − 40) / 2 = 214, and the clip below keeps
    // the overhang inside the box.
    QTest::newRow("own size, centred") << false << true << true << QRectF(-27.5, 214, 160, 40);
    QTest::newRow("own size, at the top") << false << false << false << QRectF(0, 0, 160, 40);
}

void TestTextAndPictureFit::pictureIsPlacedInItsBox()
{
    QFETCH(bool, stretched);
    QFETCH(bool, keepAspectRatio);
    QFETCH(bool, centered);
    QFETCH(QRectF, expected);
    ReportObject logo;
    logo.kind = ReportObjectKind::Picture;
    logo.name = u"Logo"_s;
    logo.geometry = QRectF(10, 0, 105, 468);
    logo.picture = ReportPicture::fromImage(png(160, 40));
    logo.pictureStretched = stretched;
    logo.keepAspectRatio = keepAspectRatio;
    logo.pictureCentered = centered;
    ReportBuilder builder;
    builder.page().paperHeight = 200.0;
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, 468, {logo});
    ReportEvaluationContext context;

    const PreparedPage page = ReportEngine::prepare(builder.build(), context).pages.value(0);

    QCOMPARE(page.pictures.size(), 1);
    // Expected rects are relative to the box, so they are moved by the object's left offset of 10
    // plus the page margins.
    const QPointF corner(page.margins.left() + 10, page.margins.top());
    QCOMPARE(page.pictures.first().rect, expected.translated(corner));
    QCOMPARE(page.pictures.first().clip, QRectF(corner, QSizeF(105, 468)));
}

// The field holds HTML bytes that do not load as an image; the page is still prepared, but no
// picture is placed on it.
void TestTextAndPictureFit::pictureThatIsNoImageIsLeftOut()
{
    ReportObject logo;
    logo.kind = ReportObjectKind::Picture;
    logo.geometry = QRectF(0, 0, 40, 40);
    logo.dataSetName = u"Settings"_s;
    logo.dataField = u"LOGO"_s;
    ReportBuilder builder;
    builder.band(ReportBandKind::MasterData, u"Row"_s, 40, {logo}, u"Settings"_s);
    ReportMemoryDataSource settings(u"Settings"_s, {u"LOGO"_s}, {{QByteArray("<html>no logo</html>")}});
    ReportEvaluationContext context;
    context.bind(&settings);

    const PreparedReport report = ReportEngine::prepare(builder.build(), context);

    QCOMPARE(report.pages.size(), 1);
    QVERIFY(report.pages.first().pictures.isEmpty());
}

// A paragraph longer than a page, framed, after a short band: it starts
// below that band and goes on over the next pages, every word printed once
// and every line inside the body of its page.
void TestTextAndPictureFit::bandTallerThanAPageGoesOnOverThePages()
{
    // 150 distinct words, so joining the printed pieces can only rebuild the paragraph if no word
    // is lost or repeated.
    QStringList words;
    for (int i = 1; i <= 150; ++i)
        words.append(u"madde%1"_s.arg(i));
    const QString paragraph = words.join(u' ');
    ReportObject text = ReportBuilder::memo(u"Paragraph"_s, 0, 200, paragraph);
    // ActualHeight lets the memo grow to its whole text, and the stretched band grows with it past
    // the page height.
    text.stretchMode = StretchMode::ActualHeight;
    text.frame.lines = ReportFrame::Left | ReportFrame::Right | ReportFrame::Top | ReportFrame::Bottom;
    ReportBuilder builder;
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, 40, {ReportBuilder::memo(u"Head"_s, 0, 200, u"SÖZLEŞME"_s)});
    builder.band(ReportBandKind::ReportSummary, u"Body"_s, 20, {text}).stretched = true;
    ReportEvaluationContext context;

    const PreparedReport report = ReportEngine::prepare(builder.build(), context);

    QVERIFY2(report.pages.size() >= 3, qPrintable(QString::number(report.pages.size())));
    QVERIFY(report.overflows.isEmpty());
    QCOMPARE(report.pages.first().texts.first().text, u"SÖZLEŞME"_s);
    QStringList printed;
    int frameTops = 0;
    int frameBottoms = 0;
    for (const PreparedPage &page : report.pages) {
        const double bodyBottom = page.size.height() - page.margins.bottom();
        for (const PreparedText &piece : page.texts) {
            // The 0.01 tolerance absorbs floating-point rounding in the page layout.
            QVERIFY2(piece.clip.bottom() <= bodyBottom + 0.01, qPrintable(piece.text));
            const QSizeF size =
                MemoTextLayout::size(piece.style->font, piece.text, piece.rect.width(), piece.style->wrap);
            QVERIFY2(size.height() <= piece.clip.height(), qPrintable(piece.text));
            if (piece.text != u"SÖZLEŞME"_s)
                printed.append(piece.text.simplified());
        }
        // The split frame is drawn as one rectangle per piece, but only the first piece carries
        // the top line and only the last the bottom, so each is counted once.
        for (const PreparedRectangle &frame : page.rectangles) {
            frameTops += (frame.style->frameLines & ReportFrame::Top) ? 1 : 0;
            frameBottoms += (frame.style->frameLines & ReportFrame::Bottom) ? 1 : 0;
        }
    }
    QCOMPARE(printed.join(u' '), paragraph);
    // One frame, opened at each page's edge.
    QCOMPARE(frameTops, 1);
    QCOMPARE(frameBottoms, 1);
}

// Only fixed texts can be judged without data: a label too long for its box
// is found, a field and a label that shrinks into its box are not.
void TestTextAndPictureFit::fixedTextsAreCheckedWithoutData()
{
    // The label is too wide for 40 units; the shrinking memo fits once shrunk; the field is an
    // expression, so it cannot be judged without data; the literal has expressions off, so its
    // brackets are plain text and it is too wide for 20 units.
    ReportObject label = ReportBuilder::memo(u"Label"_s, 0, 40, u"Düzenleme Tarihi ve Yeri"_s);
    ReportObject shrinking = ReportBuilder::memo(u"Shrinking"_s, 50, 90, u"Kefil Adı Soyadı"_s);
    shrinking.shrinkToFit = true;
    ReportObject field = ReportBuilder::memo(u"Field"_s, 150, 10, u"[Names.\"NAME\"]"_s);
    ReportObject literal = ReportBuilder::memo(u"Literal"_s, 170, 20, u"[köşeli] ayraç"_s);
    literal.allowExpressions = false;
    ReportBuilder builder;
    builder.band(ReportBandKind::ReportTitle, u"Title"_s, 20, {label, shrinking, field, literal});

    const QList<TextOverflow> found = FixedTextCheck::of(builder.build());

    QStringList names;
    for (const TextOverflow &overflow : found)
        names.append(overflow.object);
    // Found overflows come in the order of the band's objects.
    QVERIFY2(names == (QStringList{u"Label"_s, u"Literal"_s}), qPrintable(names.join(u' ')));
    // The description has the form band.object, then the text in quotes, then a fixed message.
    QCOMPARE(found.first().description(), u"Title.Label: \"Düzenleme Tarihi ve Yeri\" kutusuna sığmıyor."_s);
}

QTEST_MAIN(TestTextAndPictureFit)
#include "tst_TextAndPictureFit.moc"
