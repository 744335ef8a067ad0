/*
 * Paints PreparedPage contents with PreparedPagePainter::paint onto white RGB32 images sized to
 * the page times a scale, then checks single pixels, or counts dark pixels, where rectangles,
 * frame edges, pictures and texts should and should not be. Report coordinates become pixels by
 * multiplying by the scale and rounding, so each probe point is given in report units and works
 * for every scale in a data table. Texts are built the way the engine lays out a memo, through
 * memoText. The text tests check that nothing dark escapes a clip, and that text already inside
 * its clip comes out pixel for pixel like a QPainter drawing clipped by hand.
 */
#include "TestPictures.h"
#include "report/engine/PreparedPage.h"
#include "report/export/PreparedPagePainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

// Pages painted onto images, checked by the colour of the pixels where each
// part should (and should not) land.
class TestPreparedPagePainter : public QObject
{
    Q_OBJECT
private slots:
    void filledRectangleWithItsFrameEdges_data();
    void filledRectangleWithItsFrameEdges();
    void pictureDrawnAndUndecodableOneSkipped();
    void textStaysInsideItsClip();
    void overflowingLineIsClipped_data();
    void overflowingLineIsClipped();
    void fittingTextLooksAsWhenClipped_data();
    void fittingTextLooksAsWhenClipped();
};

namespace {

// Every test page is 200 x 120 report units.
const QSizeF pageSize(200, 120);

QImage painted(const PreparedPage &page, double scale)
{
    // Format_RGB32 has no alpha, so pixels compare as opaque colours; the white fill is what the
    // checks treat as empty.
    QImage image((page.size * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparedPagePainter::paint(painter, page, scale);
    return image;
}

QColor at(const QImage &image, QPointF reportPoint, double scale)
{
    // toPoint rounds, so at scale 1.5625 the report point (70, 50) reads pixel (109, 78).
    return image.pixelColor((reportPoint * scale).toPoint());
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// A memo's text as the engine prepares it: laid out two units in from the
// sides of its box and one from the top and bottom, clipped at the box.
PreparedText memoText(const QString &text, const QRectF &box, int pixelSize, HorizontalAlignment horizontal,
                      VerticalAlignment vertical, bool wordWrap)
{
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(pixelSize);
    // The braces fill text, layout rect, clip and style in that order: a box at (40, 40) that is
    // 18 high gives a layout rect from (42, 41) that is 16 high, while the box itself is the clip.
    return {text, box.adjusted(2, 1, -2, -1), box,
            SharedTextStyle(new PreparedTextStyle(font, QColor(Qt::black), horizontal, vertical,
                                                  wordWrap ? TextWrap::Words : TextWrap::None))};
}

// Dark pixels outside `clip`, and whether any dark pixel is inside it.
std::pair<int, bool> darkPixels(const QImage &image, const QRectF &clip, double scale)
{
    // toAlignedRect widens the scaled clip to whole pixels, so an anti-aliased pixel lying partly
    // inside counts as inside.
    const QRect pixelClip = QRectF(clip.topLeft() * scale, clip.size() * scale).toAlignedRect();
    int outside = 0;
    bool inside = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isDark(image.pixel(x, y)))
                continue;
            if (pixelClip.contains(x, y))
                inside = true;
            else
                ++outside;
        }
    }
    return {outside, inside};
}

} // namespace

void TestPreparedPagePainter::filledRectangleWithItsFrameEdges_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("screen") << 1.0;
    // 150 / 96 = 1.5625 and 300 / 96 = 3.125 pixels per report unit.
    QTest::newRow("150 dpi") << 150.0 / 96.0;
    QTest::newRow("300 dpi") << 300.0 / 96.0;
}

void TestPreparedPagePainter::filledRectangleWithItsFrameEdges()
{
    QFETCH(double, scale);
    PreparedPage page;
    page.size = pageSize;
    const int leftAndBottom = ReportFrame::Left | ReportFrame::Bottom;
    // Yellow fill, with only the left and bottom frame edges drawn, 4 units wide, in blue.
    const SharedBoxStyle style(new PreparedBoxStyle(QColor(Qt::yellow), leftAndBottom, 4.0, QColor(Qt::blue)));
    page.rectangles.append({QRectF(20, 20, 100, 60), style});

    const QImage image = painted(page, scale);

    // (70, 50) is the rectangle's middle; the edge probes sit on x = 20 and y = 80, the
    // rectangle's left and bottom lines.
    QCOMPARE(at(image, {70, 50}, scale), QColor(Qt::yellow));
    QCOMPARE(at(image, {20, 50}, scale), QColor(Qt::blue)); // left edge
    QCOMPARE(at(image, {70, 80}, scale), QColor(Qt::blue)); // bottom edge
    // One unit inside the right side and the top must still show the fill, since those edges are
    // not in the frame mask.
    QCOMPARE(at(image, {119, 50}, scale), QColor(Qt::yellow)); // no right edge
    QCOMPARE(at(image, {70, 21}, scale), QColor(Qt::yellow)); // no top edge
    QCOMPARE(at(image, {150, 50}, scale), QColor(Qt::white));
}

void TestPreparedPagePainter::pictureDrawnAndUndecodableOneSkipped()
{
    PreparedPage page;
    page.size = pageSize;
    // These bytes decode as no image; the painter must skip them and still draw the next picture.
    page.pictures.append({QByteArray("not an image"), QRectF(10, 10, 40, 40), QRectF(10, 10, 40, 40)});
    page.pictures.append({solidColourPng(Qt::red), QRectF(100, 10, 40, 40), QRectF(100, 10, 40, 40)});

    const QImage image = painted(page, 2.0);

    // At scale 2 the report point (30, 30) is the middle of the skipped picture's place.
    QCOMPARE(at(image, {30, 30}, 2.0), QColor(Qt::white));
    QCOMPARE(at(image, {120, 30}, 2.0), QColor(Qt::red));
}

void TestPreparedPagePainter::textStaysInsideItsClip()
{
    const QRectF clip(20, 20, 60, 14);
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(30);
    PreparedPage page;
    page.size = pageSize;
    // The layout rect is far larger than the 60 x 14 clip, so the wrapped 30-pixel lines run past
    // the clip to the right and below.
    page.texts.append({u"ŞÇĞÜ WWWW MMMM ŞŞŞŞ ĞĞĞĞ WWWW"_s, QRectF(20, 20, 160, 90), clip,
                       SharedTextStyle(new PreparedTextStyle(font, QColor(Qt::black), HorizontalAlignment::Left,
                                                             VerticalAlignment::Top, TextWrap::Words))});

    const QImage image = painted(page, 1.0);

    // At scale 1 the clip is already whole pixels: columns 20 to 79, rows 20 to 33.
    const QRect pixelClip = clip.toAlignedRect();
    int darkInside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isDark(image.pixel(x, y)))
                continue;
            QVERIFY2(pixelClip.contains(x, y),
                     qPrintable(u"dark pixel outside the clip at %1,%2"_s.arg(x).arg(y)));
            ++darkInside;
        }
    }
    // More than 20 dark pixels shows that the text was drawn at all, not clipped away entirely.
    QVERIFY(darkInside > 20);
}

void TestPreparedPagePainter::overflowingLineIsClipped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<bool>("wordWrap");

    const int top = int(VerticalAlignment::Top);
    QTest::newRow("wider than its box") << u"WWWW MMMM ŞŞŞŞ"_s << 14 << top << false;
    // Six M's against a layout rect exactly five M's wide, so only the last glyph overflows.
    QTest::newRow("barely wider than its box") << u"MMMMMM"_s << 14 << top << false;
    // A 30-pixel font cannot fit a layout rect 16 units high, whichever vertical alignment is
    // asked.
    QTest::newRow("taller than its box") << u"Şİ"_s << 30 << top << true;
    QTest::newRow("taller, centred") << u"Şİ"_s << 30 << int(VerticalAlignment::Center) << true;
    QTest::newRow("taller, at the bottom") << u"Şİ"_s << 30 << int(VerticalAlignment::Bottom) << true;
    // The second line starts below the first and reaches past the bottom of the layout rect.
    QTest::newRow("second line below the box") << u"Ş\nĞ"_s << 14 << top << true;
}

// However a text overflows the memo's box, and whichever way it is aligned,
// nothing of it shows outside the box.
void TestPreparedPagePainter::overflowingLineIsClipped()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(int, vertical);
    QFETCH(bool, wordWrap);
    // The box is the advance of "MMMMM" plus the 4 units memoText takes off the sides, so its
    // layout rect holds exactly five M's; the first memoText call is built only to get the styled
    // font.
    const QRectF box(40, 40, 4 + QFontMetricsF(memoText({}, {}, pixelSize, {}, {}, true).style->font).horizontalAdvance(
                                     u"MMMMM"_s),
                     18);
    PreparedPage page;
    page.size = pageSize;
    page.texts.append(
        memoText(text, box, pixelSize, HorizontalAlignment::Left, VerticalAlignment(vertical), wordWrap));

    // Dark pixels are measured against the box, which is the clip, not against the narrower layout
    // rect.
    const auto [outside, inside] = darkPixels(painted(page, 2.0), box, 2.0);

    QCOMPARE(outside, 0);
    // The clipped text must still leave something visible inside the box.
    QVERIFY(inside);
}

void TestPreparedPagePainter::fittingTextLooksAsWhenClipped_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<Qt::Alignment>("flags");

    QTest::newRow("left, top") << int(HorizontalAlignment::Left) << int(VerticalAlignment::Top)
                               << (Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("right, centred") << int(HorizontalAlignment::Right) << int(VerticalAlignment::Center)
                                    << (Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("centred, bottom") << int(HorizontalAlignment::Center) << int(VerticalAlignment::Bottom)
                                     << (Qt::AlignHCenter | Qt::AlignBottom);
}

// Texts whose layout box lies inside their clip are drawn without a clip of
// their own: they must land on exactly the pixels a clipped drawing gives.
void TestPreparedPagePainter::fittingTextLooksAsWhenClipped()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(Qt::Alignment, flags);
    const double scale = 3.0;
    PreparedPage page;
    page.size = pageSize;
    // The layout rects are 146 x 22 and 146 x 16 after memoText's padding; the first text wraps
    // and the second does not.
    page.texts.append(memoText(u"Şükrü 1.250,00"_s, QRectF(10, 10, 150, 24), 13,
                               HorizontalAlignment(horizontal), VerticalAlignment(vertical), true));
    page.texts.append(memoText(u"İĞDIR"_s, QRectF(10, 60, 150, 18), 14, HorizontalAlignment(horizontal),
                               VerticalAlignment(vertical), false));

    QImage expected((pageSize * scale).toSize(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        // The reference sets both anti-aliasing hints; the painter must set the same ones, or the
        // edge pixels differ.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Scaling the painter lets the reference draw in report units, the same coordinates paint
        // receives.
        painter.scale(scale, scale);
        for (const PreparedText &text : page.texts) {
            painter.save();
            painter.setClipRect(text.clip);
            painter.setFont(text.style->font);
            painter.setPen(text.style->color);
            // Word wrap is added only for a style that wraps, so the first memo wraps and the
            // second does not.
            painter.drawText(text.rect, int(flags) | (text.style->wrap != TextWrap::None ? Qt::TextWordWrap : 0),
                             text.text);
            painter.restore();
        }
    }

    // QImage comparison is exact, covering size and every pixel.
    QCOMPARE(painted(page, scale), expected);
}

QTEST_MAIN(TestPreparedPagePainter)
#include "tst_PreparedPagePainter.moc"
