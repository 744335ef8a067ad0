/*
 * Tests the spreadsheet import readers. SheetFixtures writes fixtures in xls, xlsx, ods and csv,
 * which are opened through SheetReaderFactory and read back cell by cell with 1-based row and
 * column indexes. Each data-driven slot pairs a _data function with a test that fetches its
 * columns, and debtorSheet supplies the rows both for the readable fixtures and, truncated, for
 * the damaged ones. Refusals are compared by the reason text of the SheetReadError that open
 * throws. CSV separator detection, decoding and quoting are checked directly on CsvSheetReader.
 * All fixtures share the one QTemporaryDir held by the test object.
 */
#include "SheetFixtures.h"

#include "spreadsheet/CsvSheetReader.h"
#include "spreadsheet/SheetCellText.h"
#include "spreadsheet/SheetReadError.h"
#include "spreadsheet/SheetReaderFactory.h"
#include "text/Windows1254.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using SheetFixtures::Rows;

namespace {

// A sheet a person would import: a caption row, a debtor with an identity
// number, an amount with decimals and a date, a row without a name, and a
// debtor with Turkish letters, a quote and a comma in its texts.
Rows debtorSheet()
{
    // Cells are text, doubles, QDate or std::monostate for an empty cell; the identity numbers are
    // doubles, so they must read back as plain digits without a decimal part or exponent.
    return {
        {u"Borçlu"_s, u"TC"_s, u"Tutar"_s, u"Tarih"_s},
        {u"ALİ YILMAZ"_s, 12345678901.0, 1234.5, QDate(2024, 3, 15)},
        {std::monostate(), u"boş ad"_s, 7.0, std::monostate()},
        {u"ŞULE \"ÇİFTÇİ\", İĞDIR"_s, 98765432109.0, 0.25, QDate(1999, 12, 31)},
    };
}

// Returns the reason of the SheetReadError that open throws, or the marker "(okundu)" when the
// file opened, so a QCOMPARE shows which case happened; exceptions of other types are not caught
// and reach QTest.
QString expectOpenRefused(const QString &path)
{
    try {
        SheetReaderFactory::open(path);
    } catch (const SheetReadError &error) {
        return error.reason();
    }
    return u"(okundu)"_s;
}

} // namespace

class TestSheetReaders : public QObject
{
    Q_OBJECT

private slots:
    void readsCellTextInEachFormat_data();
    void readsCellTextInEachFormat();
    void cellText_data();
    void cellText();
    void refusesWhatIsNoReadableWorkbook_data();
    void refusesWhatIsNoReadableWorkbook();
    void detectsTheCsvSeparator_data();
    void detectsTheCsvSeparator();
    void decodesCsvTextByItsEncoding_data();
    void decodesCsvTextByItsEncoding();
    void readsQuotedCsvFields();

private:
    // Fixtures of every slot go here; the "kaynak" source workbook is written again for each
    // refusal row, replacing the previous one of the same format.
    QTemporaryDir m_dir;
};

void TestSheetReaders::readsCellTextInEachFormat_data()
{
    QTest::addColumn<QString>("suffix");
    // CSV holds what the spreadsheet wrote: its numbers and dates keep that form.
    QTest::addColumn<bool>("typed");
    QTest::newRow("xls") << u"xls"_s << true;
    QTest::newRow("xlsx") << u"xlsx"_s << true;
    QTest::newRow("ods") << u"ods"_s << true;
    QTest::newRow("csv") << u"csv"_s << false;
}

void TestSheetReaders::readsCellTextInEachFormat()
{
    QFETCH(QString, suffix);
    QFETCH(bool, typed);
    // An empty path means the fixture could not be written, and the test skips instead of failing.
    const QString path = SheetFixtures::write(m_dir.path(), u"borclular"_s, suffix, debtorSheet());
    if (path.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; the .ods fixture cannot be written.");

    // The used area of debtorSheet is 4 rows by 4 columns, the caption row included; cellText(1,
    // 1) is the caption "Borçlu".
    const std::unique_ptr<SheetReader> sheet = SheetReaderFactory::open(path);
    QCOMPARE(sheet->rowCount(), 4);
    QCOMPARE(sheet->columnCount(), 4);
    QCOMPARE(sheet->cellText(1, 1), u"Borçlu"_s);
    QCOMPARE(sheet->cellText(2, 1), u"ALİ YILMAZ"_s);
    QCOMPARE(sheet->cellText(2, 2), u"12345678901"_s);
    // A monostate cell reads as a null QString, not as a space or "0".
    QCOMPARE(sheet->cellText(3, 1), QString());
    QCOMPARE(sheet->cellText(3, 3), u"7"_s);
    QCOMPARE(sheet->cellText(4, 1), u"ŞULE \"ÇİFTÇİ\", İĞDIR"_s);
    QCOMPARE(sheet->cellText(4, 2), u"98765432109"_s);
    // Typed formats give the stored number or date in the reader's form (1234.5 becomes "1234,5",
    // 2024-03-15 becomes "15.03.2024"); for CSV the text the fixture wrote comes back unchanged.
    QCOMPARE(sheet->cellText(2, 3), typed ? u"1234,5"_s : u"1234.5"_s);
    QCOMPARE(sheet->cellText(4, 3), typed ? u"0,25"_s : u"0.25"_s);
    QCOMPARE(sheet->cellText(2, 4), typed ? u"15.03.2024"_s : u"2024-03-15"_s);
    QCOMPARE(sheet->cellText(4, 4), typed ? u"31.12.1999"_s : u"1999-12-31"_s);
    // Outside the used area a cell is empty, as in the spreadsheet.
    QCOMPARE(sheet->cellText(5, 1), QString());
    QCOMPARE(sheet->cellText(1, 9), QString());
}

void TestSheetReaders::cellText_data()
{
    // The rows demand whole numbers without decimals even beyond int range, a decimal comma, no
    // thousands grouping, the shortest digits (0.1 gives "0,1") and no exponent for small values
    // (0.000015 gives "0,000015").
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("identity number") << 12345678901.0 << u"12345678901"_s;
    QTest::newRow("negative whole") << -42.0 << u"-42"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("decimal comma") << 1234.5 << u"1234,5"_s;
    QTest::newRow("no grouping") << 1234567.891 << u"1234567,891"_s;
    QTest::newRow("shortest form") << 0.1 << u"0,1"_s;
    QTest::newRow("small") << 0.000015 << u"0,000015"_s;
}

void TestSheetReaders::cellText()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(SheetCellText::ofNumber(number), text);
}

void TestSheetReaders::refusesWhatIsNoReadableWorkbook_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // empty: take a valid workbook of `source`
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("keepBytes"); // of the source; -1 keeps it whole
    QTest::addColumn<QString>("reason");

    const QString damaged = SheetReadError::damaged();
    QTest::newRow("text named .xls") << u"metin.xls"_s << QByteArray("Bu bir metin dosyası.\n") << QString() << -1
                                     << SheetReadError::notWorkbook();
    QTest::newRow("zero bytes") << u"bos.xlsx"_s << QByteArray() << QString() << -1 << SheetReadError::empty();
    // Only separators and blank lines must count as an empty sheet, not as a sheet of empty cells.
    QTest::newRow("empty csv") << u"bos.csv"_s << QByteArray(";;\r\n\r\n") << QString() << -1
                               << SheetReadError::empty();
    // A generated xls and a generated xlsx are cut to the given byte count, so the file starts
    // like a workbook but cannot be read through.
    QTest::newRow("truncated xls") << u"yarim.xls"_s << QByteArray() << u"xls"_s << 1536 << damaged;
    QTest::newRow("truncated xlsx") << u"yarim.xlsx"_s << QByteArray() << u"xlsx"_s << 600 << damaged;
    // Excel keeps a password-protected workbook in a compound file.
    QTest::newRow("protected xlsx") << u"parolali.xlsx"_s << QByteArray() << u"xls"_s << -1
                                    << SheetReadError::passwordProtected();
    // The part before ':' picks the format, and the ":empty" suffix writes the workbook with no
    // rows at all.
    QTest::newRow("empty xls sheet") << u"bos_sayfa.xls"_s << QByteArray() << u"xls:empty"_s << -1
                                     << SheetReadError::empty();
    QTest::newRow("empty xlsx sheet") << u"bos_sayfa.xlsx"_s << QByteArray() << u"xlsx:empty"_s << -1
                                      << SheetReadError::empty();
}

void TestSheetReaders::refusesWhatIsNoReadableWorkbook()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, source);
    QFETCH(int, keepBytes);
    QFETCH(QString, reason);

    QByteArray bytes = content;
    if (!source.isEmpty()) {
        const QString format = source.section(u':', 0, 0);
        // The format of the source is the text before the first ':', e.g. "xlsx" from
        // "xlsx:empty".
        const Rows rows = source.endsWith(u":empty"_s) ? Rows() : debtorSheet();
        QFile file(SheetFixtures::write(m_dir.path(), u"kaynak"_s, format, rows));
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        if (keepBytes >= 0)
            bytes.truncate(keepBytes);
    }
    const QString path = m_dir.filePath(fileName);
    // A false result from writeFile is tolerated only when there are no bytes to write, as in the
    // zero-byte row.
    QVERIFY(SheetFixtures::writeFile(path, bytes) || bytes.isEmpty());
    QCOMPARE(expectOpenRefused(path), reason);
}

void TestSheetReaders::detectsTheCsvSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::newRow("semicolon") << u"ad;tc;tel\nA;1;2\n"_s << u";"_s;
    QTest::newRow("comma") << u"ad,tc,tel\nA,1,2\n"_s << u","_s;
    QTest::newRow("tab") << u"ad\ttc\ttel\n"_s << u"\t"_s;
    // Two commas sit inside quotes and one semicolon outside; the semicolon is expected, so quoted
    // commas must not be counted.
    QTest::newRow("comma inside quotes") << u"\"YILMAZ, ALİ\";\"1,5\"\n"_s << u";"_s;
    // Three commas stand against two semicolons here, and the expected separator is the comma.
    QTest::newRow("decimal commas") << u"1,5;2,5;3,5\n"_s << u","_s;
    // With no separator character in the text the semicolon is expected.
    QTest::newRow("single column") << u"ALİ\nAYŞE\n"_s << u";"_s;
}

void TestSheetReaders::detectsTheCsvSeparator()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QCOMPARE(QString(CsvSheetReader::detectSeparator(text)), separator);
}

void TestSheetReaders::decodesCsvTextByItsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = u"ŞULE ÇİFTÇİ;Iğdır"_s;
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QTest::newRow("utf-8") << text.toUtf8();
    QTest::newRow("windows-1254") << Windows1254::encode(text);
}

void TestSheetReaders::decodesCsvTextByItsEncoding()
{
    QFETCH(QByteArray, bytes);
    // The CRLF makes the bytes one complete line, and rowCount must stay 1, so a trailing line end
    // adds no row.
    const CsvSheetReader sheet(bytes + "\r\n", u"turkce.csv"_s);
    QCOMPARE(sheet.rowCount(), 1);
    QCOMPARE(sheet.cellText(1, 1), u"ŞULE ÇİFTÇİ"_s);
    QCOMPARE(sheet.cellText(1, 2), u"Iğdır"_s);
}

void TestSheetReaders::readsQuotedCsvFields()
{
    // Traced: the semicolon inside quotes stays in the field, doubled quotes become one, the
    // quoted line break stays in the address, "AYŞE" alone makes row 3, and the final blank line
    // adds no row.
    const CsvSheetReader sheet(QByteArray("ad;adres\n\"YILMAZ; ALİ\";\"Cadde \"\"1\"\"\nKat 2\"\nAYŞE\n\n"),
                               u"tirnak.csv"_s);
    QCOMPARE(sheet.rowCount(), 3);
    // The column count comes from the widest row, the header, so the missing cell (3, 2) reads
    // empty.
    QCOMPARE(sheet.columnCount(), 2);
    QCOMPARE(sheet.cellText(2, 1), u"YILMAZ; ALİ"_s);
    QCOMPARE(sheet.cellText(2, 2), u"Cadde \"1\"\nKat 2"_s);
    QCOMPARE(sheet.cellText(3, 1), u"AYŞE"_s);
    QCOMPARE(sheet.cellText(3, 2), QString());
}

QTEST_GUILESS_MAIN(TestSheetReaders)
#include "tst_sheet_readers.moc"
