/*
 * Exercises PngExporter::write, which turns each prepared page into its own PNG named from a base
 * path plus "-N.png" counted from 1, and returns those names in page order. The tests load the
 * written pictures back with QImage to check the names, the pixel size and stored resolution at
 * several dots-per-inch values, and where dark pixels land on the first page. The helpers judge a
 * pixel dark by its grey level alone. A folder that does not exist must raise a ReportExportError
 * naming the first page's file.
 */
#include "ExportFixture.h"

#include "report/export/PngExporter.h"
#include "report/export/ReportExportError.h"
#include "report/template/ReportUnits.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Pages written as PNG pictures and loaded back: their names, their size at
// the asked resolution, and the rule and text where the page puts them.
class TestPngExporter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void onePictureNamedAfterEachPage();
    void sizeFollowsTheResolution_data();
    void sizeFollowsTheResolution();
    void ruleAndTextOnWhite();
    void unwritablePathNamesTheFile();

private:
    QTemporaryDir m_dir;
    PreparedReport m_report;
};

namespace {

bool isDark(QRgb pixel)
{
    // Below the midpoint of 0..255 counts as dark, so light anti-aliased fringes are ignored.
    return qGray(pixel) < 128;
}

// Whether any pixel of the area is dark.
bool hasDark(const QImage &image, const QRect &area)
{
    // Both bounds are inclusive, as QRect's right() and bottom() are the last pixels inside it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isDark(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

} // namespace

void TestPngExporter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_report = ExportFixture::twoPageReport();
    QCOMPARE(m_report.pages.size(), 2);
}

void TestPngExporter::onePictureNamedAfterEachPage()
{
    const QString base = m_dir.filePath(u"adlar"_s);
    const QStringList expected{base + u"-1.png"_s, base + u"-2.png"_s};

    QCOMPARE(PngExporter::write(m_report, base), expected);

    for (const QString &fileName : expected)
        QVERIFY(!QImage(fileName).isNull());
    // A two-page report leaves no third picture.
    QVERIFY(!QFile::exists(base + u"-3.png"_s));
}

void TestPngExporter::sizeFollowsTheResolution_data()
{
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("default") << PngExporter::defaultDotsPerInch;
    QTest::newRow("screen") << 96;
    QTest::newRow("print") << 300;
}

void TestPngExporter::sizeFollowsTheResolution()
{
    QFETCH(int, dotsPerInch);
    const QString base = m_dir.filePath(u"boyut%1"_s.arg(dotsPerInch));

    // value(0) gives an empty name if nothing was written, which loads a null image and fails the
    // size check; at 96 dpi the size must be 100 / 25.4 * 96 = 377.95, rounded to 378, by 60 /
    // 25.4 * 96 = 226.77, rounded to 227, and at 300 dpi 1181 by 709.
    const QImage page(PngExporter::write(m_report, base, dotsPerInch).value(0));

    // ReportBuilder's paper is 100 x 60 mm.
    QCOMPARE(page.size(), QSize(qRound(100 / 25.4 * dotsPerInch), qRound(60 / 25.4 * dotsPerInch)));
    // The resolution is stored as dots per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
    QCOMPARE(page.dotsPerMeterX(), qRound(dotsPerInch / 0.0254));
}

void TestPngExporter::ruleAndTextOnWhite()
{
    const int dotsPerInch = 150;
    // Multiplying report coordinates by this scale gives pixels of the 150 dpi picture.
    const double scale = dotsPerInch / ReportUnits::perInch;
    const QImage image(PngExporter::write(m_report, m_dir.filePath(u"icerik"_s), dotsPerInch).value(0));
    const PreparedPage &page = m_report.pages.first();
    const QPointF corner(page.margins.left(), page.margins.top());

    const QPointF ruleMiddle = (corner + QPointF(ExportFixture::ruleLength / 2, ExportFixture::ruleOffset)) * scale;
    // A 1 x 3 column centred on the rule's midpoint lets the thin rule land one pixel above or
    // below where rounding puts it.
    QVERIFY(hasDark(image, QRect(ruleMiddle.toPoint() - QPoint(0, 1), QSize(1, 3))));
    // Six report units under the rule must already be white, so the rule is not drawn thick.
    QCOMPARE(image.pixelColor((ruleMiddle + QPointF(0, 6 * scale)).toPoint()), QColor(Qt::white));

    QCOMPARE(page.texts.first().text, ExportFixture::turkishText);
    // The text's clip is scaled to pixels and widened to whole pixels; some dark pixel must fall
    // inside it.
    QVERIFY(hasDark(image, QRectF(page.texts.first().clip.toRectF().topLeft() * scale,
                                  page.texts.first().clip.toRectF().size() * scale).toAlignedRect()));

    // The margins hold nothing.
    const QRect margin(0, 0, qFloor(page.margins.left() * scale) - 1, image.height());
    // Stopping one pixel short of the scaled margin keeps the column where the margin meets the
    // content out of the check.
    QVERIFY(!hasDark(image, margin));
    QCOMPARE(image.pixelColor(margin.center()), QColor(Qt::white));
}

void TestPngExporter::unwritablePathNamesTheFile()
{
    const QString base = m_dir.filePath(u"yok/rapor"_s);
    try {
        PngExporter::write(m_report, base);
        QFAIL("no error for a folder that does not exist");
    } catch (const ReportExportError &error) {
        // The error names the first page's file, the first one write tries to open.
        QCOMPARE(error.fileName(), base + u"-1.png"_s);
        QVERIFY(error.message().startsWith(error.fileName() + u": PNG dosyası açılamadı"_s));
    }
}

QTEST_MAIN(TestPngExporter)
#include "tst_PngExporter.moc"
