/*
 * Checks PdfExporter::write by writing the fixture's two-page report once in initTestCase and
 * having most tests inspect the saved bytes in m_pdf, so m_pdf must be filled before the other
 * slots run. Page objects and /MediaBox entries are found with regular expressions over the raw
 * file. Text extraction is checked through pdftotext when it is on the PATH. The last two tests
 * write to paths that must fail and expect a ReportExportError that leaves no file behind.
 */
#include "ExportFixture.h"

#include "report/export/PdfExporter.h"
#include "report/export/ReportExportError.h"
#include "report/template/ReportUnits.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A prepared report written to PDF and read back as bytes, and through
// pdftotext when the machine has it, to prove the text is text.
class TestPdfExporter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void onePdfPagePerPreparedPage();
    void pagesHaveThePreparedPaperSize();
    void eachPageKeepsItsOwnSize();
    void turkishTextCanBeExtracted();
    void fontsAreEmbedded();
    void unwritablePathNamesTheFile();
    void reportWithoutPagesIsRefused();

private:
    QTemporaryDir m_dir;
    PreparedReport m_report;
    QString m_fileName;
    QByteArray m_pdf;
};

void TestPdfExporter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_report = ExportFixture::twoPageReport();
    QCOMPARE(m_report.pages.size(), 2);
    m_fileName = m_dir.filePath(u"rapor.pdf"_s);
    // Written once; the slots below read this file's bytes instead of writing their own.
    PdfExporter::write(m_report, m_fileName);
    QFile file(m_fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_pdf = file.readAll();
}

void TestPdfExporter::onePdfPagePerPreparedPage()
{
    QVERIFY(m_pdf.startsWith("%PDF"));
    // The lookahead keeps the /Type /Pages tree node out of the count, so only leaf page objects
    // match, and \s* accepts the name with or without a space after /Type.
    static const QRegularExpression pageObject(uR"(/Type\s*/Page(?!s))"_s);
    QCOMPARE(QString::fromLatin1(m_pdf).count(pageObject), m_report.pages.size());
}

namespace {

// The pages' sizes in millimetres, rounded, in file order.
QList<QSize> mediaBoxes(const QByteArray &pdf)
{
    // Only boxes anchored at 0 0 are matched; the two captured numbers are width and height in
    // points, 72 to the inch.
    static const QRegularExpression mediaBox(uR"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"_s);
    QList<QSize> sizes;
    auto boxes = mediaBox.globalMatch(QString::fromLatin1(pdf));
    while (boxes.hasNext()) {
        const QRegularExpressionMatch box = boxes.next();
        // Points to millimetres: 283.46 / 72 * 25.4 = 100.0, so a 100 mm page reads back as 100,
        // and an A4 width of 595.28 points reads as 210.
        sizes.append(QSize(qRound(box.captured(1).toDouble() / 72.0 * 25.4),
                           qRound(box.captured(2).toDouble() / 72.0 * 25.4)));
    }
    return sizes;
}

} // namespace

void TestPdfExporter::pagesHaveThePreparedPaperSize()
{
    QCOMPARE(mediaBoxes(m_pdf), QList<QSize>({QSize(100, 60), QSize(100, 60)}));
}

void TestPdfExporter::eachPageKeepsItsOwnSize()
{
    PreparedReport report;
    for (const QSizeF millimetres : {QSizeF(210, 297), QSizeF(297, 210), QSizeF(80, 120)}) {
        PreparedPage page;
        // Millimetres become report units, and the exporter must carry each page's own size,
        // portrait, landscape or small, into that page's MediaBox rather than one size for the
        // whole file.
        page.size = millimetres * ReportUnits::perMillimetre;
        report.pages.append(page);
    }
    const QString fileName = m_dir.filePath(u"boyutlar.pdf"_s);

    PdfExporter::write(report, fileName);

    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(mediaBoxes(file.readAll()), QList<QSize>({QSize(210, 297), QSize(297, 210), QSize(80, 120)}));
}

void TestPdfExporter::turkishTextCanBeExtracted()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed here");
    QProcess process;
    // -enc UTF-8 keeps the Turkish letters as UTF-8, and the final "-" sends the text to standard
    // output instead of a file.
    process.start(pdftotext, {u"-enc"_s, u"UTF-8"_s, m_fileName, u"-"_s});
    // waitForFinished returns false if the tool has not finished within its default 30 seconds.
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Each occurrence must come back as one whole string, so letters such as ş and ğ have to
    // extract as their own characters; the test expects eight across the two pages.
    QCOMPARE(text.count(ExportFixture::turkishText), 8);
}

void TestPdfExporter::fontsAreEmbedded()
{
    // A reader without Liberation Sans must still show the text as printed.
    QVERIFY(m_pdf.contains("/FontFile2"));
}

void TestPdfExporter::unwritablePathNamesTheFile()
{
    // The folder "yok" is never created, so opening the file must fail.
    const QString fileName = m_dir.filePath(u"yok/rapor.pdf"_s);
    try {
        PdfExporter::write(m_report, fileName);
        QFAIL("no error for a folder that does not exist");
    } catch (const ReportExportError &error) {
        // The error carries the exact path it could not open, and its message starts with that
        // path followed by the open-failure text.
        QCOMPARE(error.fileName(), fileName);
        QVERIFY(error.message().startsWith(fileName + u": PDF dosyası açılamadı"_s));
    }
    // Nothing may be left at the path after the failure.
    QVERIFY(!QFile::exists(fileName));
}

void TestPdfExporter::reportWithoutPagesIsRefused()
{
    const QString fileName = m_dir.filePath(u"bos.pdf"_s);
    // An empty PreparedReport has no pages; write must throw before it creates the file.
    QVERIFY_THROWS_EXCEPTION(ReportExportError, PdfExporter::write(PreparedReport(), fileName));
    QVERIFY(!QFile::exists(fileName));
}

QTEST_MAIN(TestPdfExporter)
#include "tst_PdfExporter.moc"
