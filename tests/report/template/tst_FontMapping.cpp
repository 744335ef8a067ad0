/*
 * Checks that FontMapping turns the family names found in templates into fonts installed on this
 * system, ignoring letter case and leaving an already installed family unchanged. It also checks
 * that a ReportFont's height and style flags become the QFont's pixel size, bold and underline.
 * Both the returned name and the family that the system actually matches are checked.
 */
#include "report/template/FontMapping.h"

#include <QFontInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// Windows families of templates resolve to installed fonts of the same
// metrics, so text breaks where the designer broke it.
class TestFontMapping : public QObject
{
    Q_OBJECT
private slots:
    void family_data();
    void family();
    void styleAndSize();
};

void TestFontMapping::family_data()
{
    QTest::addColumn<QString>("windowsFamily");
    QTest::addColumn<QString>("installed");

    QTest::newRow("Arial") << u"Arial"_s << u"Liberation Sans"_s;
    // Lookup ignores case, so an upper-case name maps the same way.
    QTest::newRow("case ignored") << u"ARIAL"_s << u"Liberation Sans"_s;
    QTest::newRow("Times New Roman") << u"Times New Roman"_s << u"Liberation Serif"_s;
    QTest::newRow("Courier New") << u"Courier New"_s << u"Liberation Mono"_s;
    QTest::newRow("Tahoma") << u"Tahoma"_s << u"DejaVu Sans"_s;
    // A family that is already installed passes through unchanged.
    QTest::newRow("installed family kept") << u"DejaVu Serif"_s << u"DejaVu Serif"_s;
}

void TestFontMapping::family()
{
    QFETCH(QString, windowsFamily);
    QFETCH(QString, installed);
    ReportFont font;
    font.family = windowsFamily;

    QCOMPARE(FontMapping::family(windowsFamily), installed);
    // QFontInfo reports the family the system really matched, so this fails if the mapped font is
    // not installed, even when the name is correct.
    QCOMPARE(QFontInfo(FontMapping::font(font)).family(), installed);
}

void TestFontMapping::styleAndSize()
{
    ReportFont font;
    // The negative height -16 is expected to become a pixel size of 16.
    font.height = -16;
    font.style = ReportFont::Bold | ReportFont::Underline;

    const QFont mapped = FontMapping::font(font);

    QCOMPARE(mapped.pixelSize(), 16);
    QVERIFY(mapped.bold());
    QVERIFY(mapped.underline());
    // Only the flags given are set, so italic must stay off.
    QVERIFY(!mapped.italic());
}

QTEST_MAIN(TestFontMapping)
#include "tst_FontMapping.moc"
