/*
 * Prints a prepared report through QPrinter into PDF files, then reads back the words and their
 * boxes. The tests check that the printer offset shifts text by the expected number of points
 * while the export does not move it. They also check that print range, copy count and collation
 * choose and repeat pages as asked, that each page keeps its own paper size, and that a range
 * matching no page or an empty report throws ReportExportError. initTestCase exports the shared
 * two-page report once and keeps its first page as the baseline that every offset row is measured
 * against. All output goes into one temporary folder, and each data row overwrites the same file
 * name.
 */
#include "ExportFixture.h"
#include "PdfWords.h"

#include "report/export/PdfExporter.h"
#include "report/export/ReportExportError.h"
#include "report/preview/ReportPrinter.h"
#include "report/template/ReportUnits.h"

#include <QPageRanges>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

// Registers PrinterOffset with the meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(PrinterOffset)

namespace {

// PDF points per millimetre: 72 points per inch over 25.4 mm per inch, so 10 mm is about 28.35 pt.
constexpr double pointsPerMillimetre = 72.0 / 25.4;

// Configures a high-resolution PDF printer that writes to fileName, lets the optional choose
// callback set range, copies or collation before anything is printed, and passes currentPage on to
// ReportPrinter::print. It returns the same file name so the caller can read the result straight
// back.
QString printToPdf(const PreparedReport &report, const QString &fileName, const PrinterOffset &offset,
                   const std::function<void(QPrinter &)> &choose = {}, qsizetype currentPage = 0)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    // A default-constructed std::function tests false, so rows that need no printer changes pass
    // nothing here.
    if (choose)
        choose(printer);
    ReportPrinter::print(report, printer, offset, currentPage);
    return fileName;
}

// How many rows each printed page holds, read back from the file.
QList<int> rowsPerPage(const QString &pdfFile)
{
    QList<int> rows;
    // Entries follow the page order the PDF reader returns, so repeated copies show up as repeated
    // entries, for example {6, 2, 6, 2}.
    for (const PdfWords::Page &page : PdfWords::read(pdfFile)) {
        int count = 0;
        for (const PdfWords::Word &word : page.words)
            count += word.text == u"Şükrü" ? 1 : 0;
        rows.append(count);
    }
    return rows;
}

} // namespace

// The prepared report printed to a PDF printer and read back with poppler:
// where the text lands (the calibration moves it, the export does not) and
// which pages come out how often.
class TestReportPrinter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void offsetMovesThePrintButNotTheExport_data();
    void offsetMovesThePrintButNotTheExport();
    void chosenPagesAndCopies_data();
    void chosenPagesAndCopies();
    void eachPageKeepsItsSizeAndOrientation();
    void rangeWithoutPagesIsRefused();

private:
    // One folder shared by every test; its files are removed when the test object is destroyed.
    QTemporaryDir m_dir;
    PreparedReport m_report;
    // The exported first page is the baseline for both the page size and the word position in the
    // offset test.
    PdfWords::Page m_exported;
};

void TestReportPrinter::initTestCase()
{
    // Every check reads words back from a PDF, so without the text reader the whole test case is
    // skipped.
    if (!PdfWords::available())
        QSKIP("pdftotext is not installed here");
    QVERIFY(m_dir.isValid());
    m_report = ExportFixture::twoPageReport();
    QCOMPARE(m_report.pages.size(), 2);
    const QString exported = m_dir.filePath(u"export.pdf"_s);
    // The export is done once, with no offset involved, to give the reference position the printed
    // copies are compared against.
    PdfExporter::write(m_report, exported);
    const QList<PdfWords::Page> pages = PdfWords::read(exported);
    QCOMPARE(pages.size(), 2);
    m_exported = pages.first();
    // A non-empty box here means the later before/after comparison measures a real movement and
    // not two empty rectangles.
    QVERIFY(!PdfWords::boxOf(m_exported, u"Şükrü"_s).isEmpty());
}

void TestReportPrinter::offsetMovesThePrintButNotTheExport_data()
{
    QTest::addColumn<PrinterOffset>("offset");
    QTest::newRow("none") << PrinterOffset{0.0, 0.0};
    QTest::newRow("right and down") << PrinterOffset{10.0, 5.0};
    QTest::newRow("left and up") << PrinterOffset{-4.0, -2.5};
}

void TestReportPrinter::offsetMovesThePrintButNotTheExport()
{
    QFETCH(PrinterOffset, offset);
    const QString printed = printToPdf(m_report, m_dir.filePath(u"printed.pdf"_s), offset);
    const QList<PdfWords::Page> pages = PdfWords::read(printed);
    QCOMPARE(pages.size(), 2);
    // Sizes are compared after rounding to whole points, so the offset must move content without
    // changing the page size.
    QCOMPARE(pages.first().size.toSize(), m_exported.size.toSize());

    const QRectF before = PdfWords::boxOf(m_exported, u"Şükrü"_s);
    const QRectF after = PdfWords::boxOf(pages.first(), u"Şükrü"_s);
    QVERIFY(!after.isEmpty());
    // The movement is taken from the top-left corners. For the row (10, 5) mm the expected shift
    // is about (28.35, 14.17) pt, and for (-4, -2.5) mm it is about (-11.34, -7.09) pt. Positive y
    // means down here, and each axis must match within half a point.
    const QPointF moved = after.topLeft() - before.topLeft();
    const QPointF expected(offset.xMillimetres * pointsPerMillimetre, offset.yMillimetres * pointsPerMillimetre);
    QVERIFY2(std::abs(moved.x() - expected.x()) < 0.5 && std::abs(moved.y() - expected.y()) < 0.5,
             qPrintable(u"moved by (%1, %2) pt, expected (%3, %4)"_s.arg(moved.x()).arg(moved.y())
                            .arg(expected.x()).arg(expected.y())));
}

void TestReportPrinter::chosenPagesAndCopies_data()
{
    // The enum is stored as int in the data table and cast back to QPrinter::PrintRange inside the
    // callback.
    QTest::addColumn<int>("range"); // QPrinter::PrintRange
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    // Each entry is the number of rows found on one output sheet, in output order.
    QTest::addColumn<QList<int>>("rows"); // rows on each printed sheet: 6 on page 1, 2 on page 2
    QTest::newRow("all") << int(QPrinter::AllPages) << QString() << 1 << true << QList<int>{6, 2};
    QTest::newRow("second only") << int(QPrinter::PageRange) << u"2"_s << 1 << true << QList<int>{2};
    // printToPdf is called with currentPage 1 and this row expects the second page's 2 rows, so
    // the current page index counts from zero.
    QTest::newRow("current page") << int(QPrinter::CurrentPage) << QString() << 1 << true << QList<int>{2};
    // Collated copies repeat the whole set (6, 2, 6, 2), while uncollated copies repeat each page
    // in turn (6, 6, 2, 2).
    QTest::newRow("two collated copies") << int(QPrinter::AllPages) << QString() << 2 << true
                                         << QList<int>{6, 2, 6, 2};
    QTest::newRow("two copies page by page") << int(QPrinter::AllPages) << QString() << 2 << false
                                             << QList<int>{6, 6, 2, 2};
}

void TestReportPrinter::chosenPagesAndCopies()
{
    QFETCH(int, range);
    QFETCH(QString, pages);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, rows);
    const QString file = printToPdf(
        m_report, m_dir.filePath(u"range.pdf"_s), {},
        [&](QPrinter &printer) {
            printer.setPrintRange(QPrinter::PrintRange(range));
            // Only the PageRange row supplies page numbers; the other rows leave the printer's
            // ranges unset.
            if (!pages.isEmpty())
                printer.setPageRanges(QPageRanges::fromString(pages));
            printer.setCopyCount(copies);
            printer.setCollateCopies(collate);
        },
        1);
    QCOMPARE(rowsPerPage(file), rows);
}

void TestReportPrinter::eachPageKeepsItsSizeAndOrientation()
{
    // Three pages of different sizes: portrait A4, landscape A4 and a small 100 by 60 mm page. A
    // printer that used one paper size for all of them would fail the size list below.
    PreparedReport report;
    for (const QSizeF millimetres : {QSizeF(210, 297), QSizeF(297, 210), QSizeF(100, 60)}) {
        PreparedPage page;
        // Page sizes are held in report units, so millimetres are converted with
        // ReportUnits::perMillimetre.
        page.size = millimetres * ReportUnits::perMillimetre;
        PreparedText text;
        text.text = u"Köşe"_s;
        text.rect = QRectF(40, 40, 200, 30);
        // The clip equals the text rectangle, so the word is drawn in full and its box can be
        // measured.
        text.clip = text.rect;
        text.restyle([](PreparedTextStyle &style) { style.color = Qt::black; });
        page.texts.append(text);
        report.pages.append(page);
    }
    // A 2 mm horizontal offset only, so each page's left edge shifts while the sizes must stay the
    // same.
    const QString file = printToPdf(report, m_dir.filePath(u"sizes.pdf"_s), {2.0, 0.0});
    QList<QSize> sizes;
    for (const PdfWords::Page &page : PdfWords::read(file)) {
        // Points are converted back to millimetres and rounded, so sub-millimetre differences in
        // the PDF media box do not matter.
        const QSizeF millimetres = page.size / pointsPerMillimetre;
        sizes.append(QSize(qRound(millimetres.width()), qRound(millimetres.height())));
        // 40 units from the corner, plus 2 mm.
        const double left = PdfWords::boxOf(page, u"Köşe"_s).left() / pointsPerMillimetre;
        // The expected left edge is 40 report units converted to millimetres, plus the 2 mm
        // offset, with both sides compared as whole millimetres.
        QCOMPARE(qRound(left), qRound(40 / ReportUnits::perMillimetre + 2.0));
    }
    QCOMPARE(sizes, QList<QSize>({QSize(210, 297), QSize(297, 210), QSize(100, 60)}));
}

void TestReportPrinter::rangeWithoutPagesIsRefused()
{
    // Pages 5 to 6 of a two-page report select nothing, and this must raise an error instead of
    // producing an empty file.
    QVERIFY_THROWS_EXCEPTION(ReportExportError, printToPdf(m_report, m_dir.filePath(u"none.pdf"_s), {},
                                                           [](QPrinter &printer) {
                                                               printer.setPrintRange(QPrinter::PageRange);
                                                               printer.setPageRanges(QPageRanges::fromString(u"5-6"_s));
                                                           }));
    // A report with no pages is refused even though the range is left at all pages.
    QVERIFY_THROWS_EXCEPTION(ReportExportError, printToPdf(PreparedReport(), m_dir.filePath(u"empty.pdf"_s), {}));
}

QTEST_MAIN(TestReportPrinter)
#include "tst_ReportPrinter.moc"
