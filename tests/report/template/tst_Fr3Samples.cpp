/*
 * Loads the sample .fr3 templates with Fr3Reader and checks them in two ways. Each sample is
 * written back with Fr3Writer and read again, then compared with the loaded model, with its own
 * bytes and with every attribute of the source file. A few named samples are also checked field by
 * field for band links, object formatting, page setup and variables. The helpers flatten an XML
 * tree into a map keyed by path and look bands up by name on the first page, ending the run when a
 * band is missing.
 */
#include "report/template/Fr3Reader.h"
#include "report/template/Fr3Values.h"
#include "report/template/Fr3Writer.h"
#include "report/template/XmlTreeReader.h"

#include "SampleTemplates.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every attribute of a file by element path ("TfrxReport/TfrxReportPage:Page1/...")
// and name. Numbers are compared by value, since either decimal separator is
// the same number.
void collect(const XmlElement &element, const QString &parentPath, QMap<QString, QString> &into)
{
    // Keys look like "/TfrxReport/TfrxReportPage:Page1/TfrxMasterData:MasterData1", with a ':Name'
    // suffix only when the element has a non-empty Name.
    QString path = parentPath + u'/' + element.tag;
    const QString name = element.attribute(u"Name"_s);
    if (!name.isEmpty())
        path += u':' + name;
    // The '#' entry also marks a path as taken: a second element with the same tag and no
    // distinguishing name under one parent becomes 'item+', a third 'item++'.
    while (into.contains(path + u'#'))
        path += u'+'; // unnamed siblings of one tag keep their order
    // Element text is stored under the '#' key, so text that the writer loses or changes shows up
    // like an attribute difference.
    into.insert(path + u'#', element.text);
    for (const XmlAttribute &attribute : element.attributes) {
        const std::optional<double> number = Fr3Values::parseNumber(attribute.value);
        into.insert(path + u'@' + attribute.name,
                    number ? QString::number(*number, 'g', 15) : attribute.value);
    }
    for (const XmlElement &child : element.children)
        collect(child, path, into);
}

QMap<QString, QString> attributeMap(const QByteArray &bytes)
{
    QMap<QString, QString> map;
    collect(XmlTreeReader::read(bytes, u"test"_s), {}, map);
    return map;
}

const ReportPage &firstPage(const ReportTemplate &report)
{
    // Precondition: the report has at least one page; first() on an empty list is not allowed.
    return report.pages.first();
}

const ReportBand &band(const ReportTemplate &report, const QString &name)
{
    const ReportBand *found = firstPage(report).band(name);
    // qFatal ends the whole test process, so a missing band stops every remaining test instead of
    // returning a dangling reference.
    if (!found)
        qFatal("no band %s", qPrintable(name));
    return *found;
}

} // namespace

class TestFr3Samples : public QObject
{
    Q_OBJECT
private slots:
    void roundTripLosesNothing_data();
    void roundTripLosesNothing();
    void masterDetailBands();
    void twoGroupLevels();
    void landscapeListPage();
};

void TestFr3Samples::roundTripLosesNothing_data()
{
    QTest::addColumn<QString>("path");
    SKIP_WITHOUT_SAMPLE_TEMPLATES();
    const QDir dir(SampleTemplates::folder());
    // Each .fr3 in the sample folder gets one row, sorted by file name and named after the file,
    // so a failure names the sample.
    const QStringList files = dir.entryList({u"*.fr3"_s}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << dir.filePath(file);
}

void TestFr3Samples::roundTripLosesNothing()
{
    QFETCH(QString, path);
    const ReportTemplate loaded = Fr3Reader::load(path);
    QVERIFY(!loaded.pages.isEmpty());
    QVERIFY(!loaded.pages.first().bands.isEmpty());

    // Three levels of round trip: the model survives a write and a re-read, writing again yields
    // identical bytes, and every element text and attribute of the source file reappears with the
    // same value.
    const QByteArray saved = Fr3Writer::toBytes(loaded);
    const ReportTemplate reloaded = Fr3Reader::parse(saved, path);
    QVERIFY(reloaded == loaded);
    QCOMPARE(Fr3Writer::toBytes(reloaded), saved);

    const QMap<QString, QString> original = attributeMap(fileBytes(path));
    const QMap<QString, QString> written = attributeMap(saved);
    // Comparing the key lists first reports added or dropped elements and attributes as a whole,
    // before any single value is checked.
    QCOMPARE(written.keys(), original.keys());
    for (auto it = original.cbegin(); it != original.cend(); ++it)
        QCOMPARE(written.value(it.key()), it.value());
}

void TestFr3Samples::masterDetailBands()
{
    SKIP_WITHOUT_SAMPLE_TEMPLATES();
    const ReportTemplate report = Fr3Reader::load(SampleTemplates::file(u"master-detail-footer-sum.fr3"_s));
    // Band links are stored as the target band's name, so these checks compare names rather than
    // objects.
    QCOMPARE(band(report, u"OrderBand"_s).masterBand, u"CustomerBand"_s);
    QCOMPARE(band(report, u"OrderDetilBand"_s).masterBand, u"OrderBand"_s);
    QCOMPARE(band(report, u"Footer1"_s).dataBand, u"OrderDetilBand"_s);
    QCOMPARE(band(report, u"Child1"_s).parentBand, u"CustomerBand"_s);

    const ReportBand &customers = band(report, u"CustomerBand"_s);
    QCOMPARE(customers.dataSetName, u"Customers"_s);
    QVERIFY(customers.startNewPage);
    QVERIFY(customers.stretched);
    QCOMPARE(customers.filter, u"<Customers.\"COUNTRY\"> = 'Canada'"_s);
    QVERIFY(band(report, u"OrderBand"_s).keepTogether);

    const ReportObject &memo = customers.objects.first();
    QCOMPARE(memo.frame.lines, 15);
    QCOMPARE(memo.fillColor.toColor(), QColor(0xFF, 0xFF, 0xCC));
    QCOMPARE(memo.horizontalAlignment, HorizontalAlignment::Center);
    QCOMPARE(memo.verticalAlignment, VerticalAlignment::Center);
    QCOMPARE(memo.font.height, -15);
    QVERIFY(!memo.parentFont);

    const ReportObject &sum = band(report, u"Footer1"_s).objects.first();
    QCOMPARE(sum.kind, ReportObjectKind::SystemMemo);
    QCOMPARE(sum.displayFormat.kind, ReportDisplayFormat::Kind::Numeric);
    QCOMPARE(sum.displayFormat.formatString, u"%2.2n"_s);
    QCOMPARE(sum.horizontalAlignment, HorizontalAlignment::Right);
    QCOMPARE(report.datasets.size(), 3);
    QCOMPARE(report.variables.at(0).name, u"UserName"_s);
    QCOMPARE(report.variables.at(0).value, u"'Nancy Davolio'"_s);
    QVERIFY(report.skippedParts.isEmpty());
}

void TestFr3Samples::twoGroupLevels()
{
    SKIP_WITHOUT_SAMPLE_TEMPLATES();
    const ReportTemplate report = Fr3Reader::load(SampleTemplates::file(u"two-group-levels.fr3"_s));
    QCOMPARE(band(report, u"GroupHeader1"_s).dataBand, u"MasterData1"_s);
    QCOMPARE(band(report, u"GroupHeader2"_s).dataBand, u"MasterData1"_s);
    QCOMPARE(band(report, u"GroupHeader1"_s).condition, u"CustomerOrders.\"CUSTOMERID\""_s);
    QCOMPARE(band(report, u"GroupFooter1"_s).dataBand, u"MasterData1"_s);
    QCOMPARE(band(report, u"GroupFooter1"_s).groupHeader, u"GroupHeader2"_s);
}

void TestFr3Samples::landscapeListPage()
{
    SKIP_WITHOUT_SAMPLE_TEMPLATES();
    const ReportTemplate report = Fr3Reader::load(SampleTemplates::file(u"list-with-page-header.fr3"_s));
    const ReportPage &page = firstPage(report);
    // Paper size is checked together with orientation: this landscape page holds 297 by 210, with
    // the wider side as the width.
    QCOMPARE(page.orientation, PageOrientation::Landscape);
    QCOMPARE(page.paperWidth, 297.0);
    QCOMPARE(page.paperHeight, 210.0);
    QCOMPARE(page.margins, QMarginsF(10, 10, 10, 10));
    QCOMPARE(report.decimalSeparator, u',');
    const ReportObject &memo = band(report, u"PageHeader1"_s).objects.first();
    QCOMPARE(memo.geometry.width(), 718.110236220472);
    QCOMPARE(memo.frame.lines, int(ReportFrame::Bottom));
    QCOMPARE(memo.frame.width, 2.0);
    QCOMPARE(band(report, u"MasterData1"_s).dataSetName, u"frxdtsClientes"_s);
    const ReportObject &field = band(report, u"MasterData1"_s).objects.first();
    QCOMPARE(field.font.color.value(), -16777208); // the system's text colour, kept as written
    // toColor() resolves the stored system colour value to black here, while value() keeps the
    // number from the file.
    QCOMPARE(field.font.color.toColor(), QColor(Qt::black));
    const ReportObject &title = band(report, u"ReportTitle1"_s).objects.first();
    QCOMPARE(title.font.color.toColor(), QColor(Qt::white));
    QCOMPARE(title.fillColor.toColor(), QColor(0x80, 0x80, 0x80));
    QVERIFY(title.font.has(ReportFont::Bold));
    // The name keeps its leading space, and this entry is expected to report itself as a category.
    QCOMPARE(report.variables.at(0).name, u" New Category1"_s);
    QVERIFY(report.variables.at(0).isCategory());
}

QTEST_GUILESS_MAIN(TestFr3Samples)
#include "tst_Fr3Samples.moc"
