/*
 * Checks PreparedPagePainter::paint by painting a PreparedPage onto a white RGB32 image and
 * reading pixel colours back at report coordinates. The helpers painted and at take the same
 * scale, so report point 70,50 at scale 2 is read from pixel 140,100. Framed rectangles, pictures
 * and clipped text are each tested on a page of the shared pageSize.
 */
#include "TestPictures.h"
#include "report/PreparedPage.h"
#include "report/PreparedPagePainter.h"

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
};

namespace {

const QSizeF pageSize(200, 120);

QImage painted(const PreparedPage &page, double scale)
{
    // The image covers the whole page at the given scale, and the white fill makes any pixel the
    // painter leaves untouched compare equal to Qt::white.
    QImage image((page.size * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparedPagePainter::paint(painter, page, scale);
    return image;
}

QColor at(const QImage &image, QPointF reportPoint, double scale)
{
    // Report coordinates are multiplied by the scale and rounded to the nearest pixel, so x 119 at
    // scale 300/96 gives 371.875 and reads pixel 372.
    return image.pixelColor((reportPoint * scale).toPoint());
}

bool isDark(QRgb pixel)
{
    // Mid-grey threshold, so faint anti-aliased fringes of black glyphs are not counted as dark.
    return qGray(pixel) < 128;
}

} // namespace

// Rows at 96, 150 and 300 dpi relative to a 96 dpi screen check that fills and frame edges scale
// with the image.
void TestPreparedPagePainter::filledRectangleWithItsFrameEdges_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("screen") << 1.0;
    QTest::newRow("150 dpi") << 150.0 / 96.0;
    QTest::newRow("300 dpi") << 300.0 / 96.0;
}

void TestPreparedPagePainter::filledRectangleWithItsFrameEdges()
{
    QFETCH(double, scale);
    PreparedPage page;
    page.size = pageSize;
    // Yellow fill over x 20..120 and y 20..80, with a 4-unit blue frame stroked on the left and
    // bottom edges only.
    page.rectangles.append({QRectF(20, 20, 100, 60), QColor(Qt::yellow), ReportFrame::Left | ReportFrame::Bottom, 4.0,
                            QColor(Qt::blue)});

    const QImage image = painted(page, scale);

    QCOMPARE(at(image, {70, 50}, scale), QColor(Qt::yellow));
    QCOMPARE(at(image, {20, 50}, scale), QColor(Qt::blue)); // left edge
    QCOMPARE(at(image, {70, 80}, scale), QColor(Qt::blue)); // bottom edge
    // Points just inside the right and top borders stay yellow, which shows that only the flagged
    // edges are stroked.
    QCOMPARE(at(image, {119, 50}, scale), QColor(Qt::yellow)); // no right edge
    QCOMPARE(at(image, {70, 21}, scale), QColor(Qt::yellow)); // no top edge
    QCOMPARE(at(image, {150, 50}, scale), QColor(Qt::white));
}

void TestPreparedPagePainter::pictureDrawnAndUndecodableOneSkipped()
{
    PreparedPage page;
    page.size = pageSize;
    // The bytes that do not decode come first, so the second picture must still be drawn after the
    // first is skipped.
    page.pictures.append({QByteArray("not an image"), QRectF(10, 10, 40, 40)});
    page.pictures.append({solidColourPng(Qt::red), QRectF(100, 10, 40, 40)});

    const QImage image = painted(page, 2.0);

    // The centre of the undecodable picture's box stays white, so no placeholder is drawn in its
    // place.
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
    // 30 px text in a 160 by 90 box is far more than fits in the 60 by 14 clip, so glyphs would
    // land outside the clip if it were not applied.
    page.texts.append({u"ŞÇĞÜ WWWW MMMM ŞŞŞŞ ĞĞĞĞ WWWW"_s, QRectF(20, 20, 160, 90), clip, font, QColor(Qt::black),
                       HorizontalAlignment::Left, VerticalAlignment::Top, true});

    const QImage image = painted(page, 1.0);

    // toAlignedRect rounds outward, so a pixel that is only partly covered at the clip edge still
    // counts as inside.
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
    // Guards against a pass in which no text was drawn at all.
    QVERIFY(darkInside > 20);
}

QTEST_MAIN(TestPreparedPagePainter)
#include "tst_PreparedPagePainter.moc"
