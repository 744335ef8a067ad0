/*
 * Tests for CsvExporter::write. It turns the texts of prepared pages into lines of
 * semicolon-separated cells, encoded in Windows-1254 and ended by CRLF. Most cases build a
 * PreparedReport by hand with textAt and onePage, write it to a file in a temporary directory
 * through written(), and compare the raw bytes. One case prepares a real report through the
 * engine. The error cases check that ReportExportError names the file, and that a report without
 * pages leaves no file behind.
 */
#include "ReportBuilder.h"

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportEngine.h"
#include "report/export/CsvExporter.h"
#include "report/export/ReportExportError.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Prepared reports written to CSV and read back as the bytes a Turkish
// spreadsheet would read.
class TestCsvExporter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cellsAreQuotedOnlyWhenNeeded_data();
    void cellsAreQuotedOnlyWhenNeeded();
    void turkishTextIsWrittenInWindows1254();
    void textsAreReadByRowThenColumnPageAfterPage();
    void preparedListGivesOneLinePerRow();
    void unwritablePathNamesTheFile();
    void reportWithoutPagesIsRefused();

private:
    QByteArray written(const PreparedReport &report);

    // Every written() call uses the same file name inside this directory, which Qt removes when
    // the test object is destroyed.
    QTemporaryDir m_dir;
};

namespace {

// Every text gets the same 50 × 18 size, so only left and top decide its row and column; lefts 60
// apart are separate columns.
PreparedText textAt(const QString &text, double left, double top)
{
    PreparedText prepared;
    prepared.text = text;
    prepared.rect = QRectF(left, top, 50, 18);
    return prepared;
}

PreparedReport onePage(const QList<PreparedText> &texts)
{
    PreparedPage page;
    page.texts = texts;
    PreparedReport report;
    report.pages.append(page);
    return report;
}

} // namespace

void TestCsvExporter::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns an empty array if the file cannot be opened; exceptions from write propagate to the
// caller.
QByteArray TestCsvExporter::written(const PreparedReport &report)
{
    const QString fileName = m_dir.filePath(u"rapor.csv"_s);
    CsvExporter::write(report, fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestCsvExporter::cellsAreQuotedOnlyWhenNeeded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("cell");

    QTest::newRow("plain") << u"Senet 12"_s << QByteArray("Senet 12");
    // Commas and leading or trailing spaces do not trigger quoting; the rows below show that
    // semicolons, quotes, line feeds and carriage returns do.
    QTest::newRow("comma and spaces stay bare") << u" 1.250,50 TL "_s << QByteArray(" 1.250,50 TL ");
    QTest::newRow("empty") << QString() << QByteArray();
    // The literal is split after \xC7 because a hex escape would otherwise swallow the following
    // "a" as another hex digit.
    QTest::newRow("separator") << u"Ankara;Çankaya"_s << QByteArray("\"Ankara;\xC7" "ankaya\"");
    QTest::newRow("quote doubled") << u"5\" disket"_s << QByteArray("\"5\"\" disket\"");
    QTest::newRow("line break") << u"satır 1\nsatır 2"_s << QByteArray("\"sat\xFDr 1\nsat\xFDr 2\"");
    QTest::newRow("carriage return") << u"a\r\nb"_s << QByteArray("\"a\r\nb\"");
}

void TestCsvExporter::cellsAreQuotedOnlyWhenNeeded()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, cell);

    // The cell sits between two others, so a stray separator would show.
    const QByteArray csv = written(onePage({textAt(u"A"_s, 0, 10), textAt(text, 60, 10), textAt(u"Z"_s, 120, 10)}));

    // Each line ends with CRLF, including the last.
    QCOMPARE(csv, "A;" + cell + ";Z\r\n");
}

void TestCsvExporter::turkishTextIsWrittenInWindows1254()
{
    // Ð and ā have no byte in the code page (0xD0 is Ğ there).
    const QByteArray csv = written(onePage({textAt(u"ŞÜKRÜ ÇAĞLAYAN İĞDIR ışğüöç € Ðā"_s, 0, 0)}));

    QCOMPARE(csv,
             QByteArray("\xDE\xDCKR\xDC \xC7\x41\xD0LAYAN \xDD\xD0\x44IR \xFD\xFE\xF0\xFC\xF6\xE7 \x80 ??\r\n"));
}

void TestCsvExporter::textsAreReadByRowThenColumnPageAfterPage()
{
    // Texts come in the order bands placed them, not the reading order; a
    // top a fraction of a unit off still belongs to its row.
    PreparedReport report = onePage({textAt(u"b2"_s, 60, 30), textAt(u"a1"_s, 0, 10), textAt(u"a2"_s, 0, 30.3),
                                     textAt(u"c1"_s, 120, 10), textAt(u"b1"_s, 60, 9.8)});
    report.pages.append(onePage({textAt(u"sayfa 2"_s, 0, 10)}).pages.first());
    report.pages.append(PreparedPage()); // a page without texts adds no line

    QCOMPARE(written(report), QByteArray("a1;b1;c1\r\na2;b2\r\nsayfa 2\r\n"));
}

void TestCsvExporter::preparedListGivesOneLinePerRow()
{
    ReportBuilder builder;
    builder.band(ReportBandKind::PageHeader, u"Header"_s, 20,
                 {ReportBuilder::memo(u"NameTitle"_s, 0, 150, u"Borçlu"_s),
                  ReportBuilder::memo(u"AmountTitle"_s, 150, 100, u"Tutar"_s)});
    // Amount is listed before Name, but the output puts the name first because cells are ordered
    // by their left position, 0 before 150.
    builder.band(ReportBandKind::MasterData, u"Rows"_s, 20,
                 {ReportBuilder::memo(u"Amount"_s, 150, 100, u"[Debts.\"AMOUNT\"]"_s),
                  ReportBuilder::memo(u"Name"_s, 0, 150, u"[Debts.\"NAME\"]"_s)},
                 u"Debts"_s);
    // Seven rows spill onto a second page, and the page header repeats there, giving two header
    // lines.
    ReportMemoryDataSource debts(u"Debts"_s, {u"NAME"_s, u"AMOUNT"_s});
    for (int i = 1; i <= 7; ++i)
        debts.appendRow({u"Borçlu %1"_s.arg(i), u"%1,50"_s.arg(i * 100)});
    ReportEvaluationContext context;
    context.bind(&debts);
    const PreparedReport report = ReportEngine::prepare(builder.build(), context);
    QCOMPARE(report.pages.size(), 2);

    // Splitting on LF leaves a CR at the end of each line and an empty element after the final
    // line break.
    const QList<QByteArray> lines = written(report).split('\n');

    QCOMPARE(lines.size(), 7 + 2 + 1); // rows, a header per page, nothing after the last CRLF
    QCOMPARE(lines.at(0), QByteArray("Bor\xE7lu;Tutar\r"));
    QCOMPARE(lines.at(1), QByteArray("Bor\xE7lu 1;100,50\r"));
    // Row 7 sits at index 8 because the second page's header line comes before the rows on that
    // page.
    QCOMPARE(lines.at(8), QByteArray("Bor\xE7lu 7;700,50\r"));
}

void TestCsvExporter::unwritablePathNamesTheFile()
{
    // The subfolder is never created, so opening the file must fail.
    const QString fileName = m_dir.filePath(u"yok/rapor.csv"_s);
    try {
        CsvExporter::write(onePage({textAt(u"a"_s, 0, 0)}), fileName);
        QFAIL("no error for a folder that does not exist");
    } catch (const ReportExportError &error) {
        QCOMPARE(error.fileName(), fileName);
        // Only the prefix is compared: the file name, a colon and the fixed message, with anything
        // after it left unchecked.
        QVERIFY(error.message().startsWith(fileName + u": CSV dosyası açılamadı"_s));
    }
}

void TestCsvExporter::reportWithoutPagesIsRefused()
{
    const QString fileName = m_dir.filePath(u"bos.csv"_s);
    // A report without pages throws before any file is created.
    QVERIFY_THROWS_EXCEPTION(ReportExportError, CsvExporter::write(PreparedReport(), fileName));
    QVERIFY(!QFile::exists(fileName));
}

QTEST_MAIN(TestCsvExporter)
#include "tst_CsvExporter.moc"
