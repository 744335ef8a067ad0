/*
 * Tests SpreadsheetExport::write by exporting lists to .xls, .xlsx and .csv and reading the files
 * back with independent readers: xlrd through WorkbookReaders::readWithXlrd, which gives each cell
 * as a JSON array of a type letter, a value and, for .xls, a number format, and LibreOffice
 * converting to CSV. Rows come from GeneratedRows, which builds each row only when the export asks
 * for it, and SpreadsheetContent joins the columns, that source and the footer cells. Later slots
 * check the file system side: replacing a file, cancelling through the progress callback, refusing
 * unwritable targets with Turkish reasons and failing cleanly under a file size limit. A slot
 * whose reader is missing skips only after its export has been checked.
 */
#include "WorkbookReaders.h"

#include "spreadsheet/SpreadsheetExport.h"
#include "spreadsheet/SpreadsheetExportError.h"
#include "spreadsheet/SpreadsheetRowSource.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Rows made on demand, as a dataset hands them over, so that the long lists
// of these tests are never held whole.
class GeneratedRows : public SpreadsheetRowSource
{
public:
    // count is reported as rowCount before any row is made; row turns a zero-based index into the
    // cells of that row.
    GeneratedRows(qint64 count, std::function<QVariantList(qint64)> row)
        : m_count(count)
        , m_row(std::move(row))
    {
    }

    qint64 rowCount() const override { return m_count; }
    // Fills cells with the next row and advances; after count rows it answers false, and since
    // m_next is never reset an object yields its rows once only.
    bool nextRow(QVariantList &cells) override
    {
        if (m_next >= m_count)
            return false;
        cells = m_row(m_next++);
        return true;
    }

private:
    qint64 m_count;
    std::function<QVariantList(qint64)> m_row;
    qint64 m_next = 0;
};

// Letters that differ between Turkish and other encodings and case rules, including both forms of
// dotted and dotless I.
const QString kTurkish = u"Çağrı Işıklı Öğüt Şükrü İĞDIR ığdır"_s;

// A small note list: every kind of column, Turkish letters, an empty cell,
// a text in a number column, and footers (a count and a sum).
QList<SpreadsheetColumn> noteColumns()
{
    return {{u"Senet Takip No"_s, SpreadsheetColumn::Kind::Number},
            {u"Borçlu Adı"_s, SpreadsheetColumn::Kind::Text},
            {u"Vade Tarihi"_s, SpreadsheetColumn::Kind::Date},
            {u"Senet Tutarı"_s, SpreadsheetColumn::Kind::Amount},
            {u"Ödeme"_s, SpreadsheetColumn::Kind::Text}};
}

QList<QVariantList> noteRows()
{
    // Row 4 puts text into the Number and Amount columns, a null QDate and an invalid QVariant;
    // row 3 a QDateTime in the date column and an empty name; row 1 a leap day.
    return {
        {12, kTurkish, QDate(2024, 2, 29), 1250.5, u"Ödendi"_s},
        {7, u"Ahmet; \"Yılmaz\""_s, QDate(1999, 12, 31), -0.25, u"Ödenmedi"_s},
        {3, QVariant(), QDateTime(QDate(2024, 3, 1), QTime(12, 0)), 1e9, u"Ödenmedi"_s},
        {u"yok"_s, u"Zeynep"_s, QVariant(QMetaType::fromType<QDate>()), u"?"_s, QVariant()},
    };
}

SpreadsheetContent contentOf(SpreadsheetRowSource &rows)
{
    SpreadsheetContent content;
    content.columns = noteColumns();
    // content.rows only points at the source, so rows must outlive every use of the returned
    // content.
    content.rows = &rows;
    // Footer cells are (zero-based column, value): 4 under "Borçlu Adı" and under "Senet Tutarı"
    // the sum 1250.5 - 0.25 + 1e9 = 1000001250.25; the footer becomes the last row read back.
    content.footer = {{1, 4}, {3, 1000001250.25}};
    return content;
}

GeneratedRows listedRows(const QList<QVariantList> &rows)
{
    // rows is captured by value, so the lambda keeps its own copy after the argument goes away.
    return GeneratedRows(rows.size(), [rows](qint64 row) { return rows.at(row); });
}

QJsonArray cell(const QJsonObject &workbook, int sheet, int row, int column)
{
    // A missing sheet, row or column ends as an empty array instead of a crash, so the comparison
    // reports it.
    return workbook[u"sheets"_s][sheet][u"rows"_s][row][column].toArray();
}

QJsonArray textCell(const QString &text) { return {u"t"_s, text}; }

} // namespace

// Lists written to .xls, .xlsx and .csv, and read back by independent
// readers (xlrd, LibreOffice), as a user's spreadsheet would read them.
class TestSpreadsheetExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void workbookReadsBackCellByCell_data();
    void workbookReadsBackCellByCell();
    void longListContinuesOnSheetsWithCaptions_data();
    void longListContinuesOnSheetsWithCaptions();
    void longTextsSurviveRecordContinuation();
    void libreOfficeShowsWhatTheListShowed_data();
    void libreOfficeShowsWhatTheListShowed();
    void csvIsWindows1254WithQuotesOnlyWhereNeeded();

    void existingFileIsReplaced();
    void cancelledExportLeavesFolderAsItWas();
    void unwritableTargetIsNamedWithItsReason_data();
    void unwritableTargetIsNamedWithItsReason();
    void fileSizeLimitFailsWithoutLeavingAFile();
    void systemErrorsHaveTurkishReasons_data();
    void systemErrorsHaveTurkishReasons();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList filesInFolder() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

void TestSpreadsheetExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSpreadsheetExport::workbookReadsBackCellByCell_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Excel 97-2003") << u"senetler.xls"_s;
    QTest::newRow("Excel workbook") << u"senetler.xlsx"_s;
}

void TestSpreadsheetExport::workbookReadsBackCellByCell()
{
    QFETCH(QString, fileName);
    GeneratedRows rows = listedRows(noteRows());
    const SpreadsheetExport::Result result = SpreadsheetExport::write(contentOf(rows), path(fileName));
    QVERIFY(result.completed);
    QCOMPARE(result.sheetCount, 1);
    QCOMPARE(result.rowCount, 4);

    const std::optional<QJsonObject> book = WorkbookReaders::readWithXlrd(path(fileName));
    if (!book)
        QSKIP("python3-xlrd is not installed");
    QVERIFY2(!book->contains(u"error"_s), qPrintable((*book)[u"error"_s].toString()));
    QCOMPARE((*book)[u"sheets"_s].toArray().size(), 1);
    QCOMPARE((*book)[u"sheets"_s][0][u"name"_s].toString(), u"Sayfa1"_s);
    const QJsonArray sheetRows = (*book)[u"sheets"_s][0][u"rows"_s].toArray();
    QCOMPARE(sheetRows.size(), 6); // captions, four rows, footer

    // Number formats are expected only for .xls; for .xlsx the third element of each number and
    // date cell is expected empty.
    const bool withFormats = fileName.endsWith(u".xls"_s);
    const QString dateFormat = withFormats ? u"dd.mm.yyyy"_s : QString();
    const QString amountFormat = withFormats ? u"#,##0.00"_s : QString();
    const QString general = withFormats ? u"General"_s : QString();
    // Expected: the null QDate and the invalid cells read as "e", the QDateTime keeps only its
    // date "2024-03-01", and the texts in number columns stay "t" cells.
    const QList<QJsonArray> expected[] = {
        {textCell(u"Senet Takip No"_s), textCell(u"Borçlu Adı"_s), textCell(u"Vade Tarihi"_s),
         textCell(u"Senet Tutarı"_s), textCell(u"Ödeme"_s)},
        {{u"n"_s, 12, general}, textCell(kTurkish), {u"d"_s, u"2024-02-29"_s, dateFormat},
         {u"n"_s, 1250.5, amountFormat}, textCell(u"Ödendi"_s)},
        {{u"n"_s, 7, general}, textCell(u"Ahmet; \"Yılmaz\""_s), {u"d"_s, u"1999-12-31"_s, dateFormat},
         {u"n"_s, -0.25, amountFormat}, textCell(u"Ödenmedi"_s)},
        {{u"n"_s, 3, general}, {u"e"_s}, {u"d"_s, u"2024-03-01"_s, dateFormat},
         {u"n"_s, 1e9, amountFormat}, textCell(u"Ödenmedi"_s)},
        {textCell(u"yok"_s), textCell(u"Zeynep"_s), {u"e"_s}, textCell(u"?"_s), {u"e"_s}},
        {{u"e"_s}, {u"n"_s, 4, general}, {u"e"_s}, {u"n"_s, 1000001250.25, amountFormat}, {u"e"_s}},
    };
    // Six rows (captions, four rows, footer) by five columns; the first differing cell is reported
    // with its JSON.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            const QJsonArray actual = cell(*book, 0, row, column);
            QVERIFY2(actual == expected[row].at(column),
                     qPrintable(u"row %1 column %2: %3"_s.arg(row).arg(column)
                                    .arg(QString::fromUtf8(QJsonDocument(actual).toJson(QJsonDocument::Compact)))));
        }
    }
}

void TestSpreadsheetExport::longListContinuesOnSheetsWithCaptions_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qint64>("rowCount");
    QTest::addColumn<QList<int>>("rowsPerSheet"); // captions and footer included

    // A sheet of the old format holds 65 536 rows: the captions and 65 535 rows.
    QTest::newRow("xls, one row more than a sheet") << u"uzun.xls"_s << qint64(65537) << QList<int>{65536, 4};
    // 65535 rows fill the first sheet exactly, so the second sheet holds only its captions and the
    // footer.
    QTest::newRow("xls, rows fill the sheet, footer goes on") << u"dolu.xls"_s << qint64(65535)
                                                              << QList<int>{65536, 2};
    // 140000 rows minus 2 × 65535 leaves 8930 rows; with captions and footer the third sheet has
    // 8932.
    QTest::newRow("xls, three sheets") << u"uc.xls"_s << qint64(140000) << QList<int>{65536, 65536, 8932};
    // .xlsx puts 65537 rows, captions and footer on one sheet: 65539.
    QTest::newRow("xlsx keeps one sheet") << u"uzun.xlsx"_s << qint64(65537) << QList<int>{65539};
}

void TestSpreadsheetExport::longListContinuesOnSheetsWithCaptions()
{
    QFETCH(QString, fileName);
    QFETCH(qint64, rowCount);
    QFETCH(QList<int>, rowsPerSheet);

    GeneratedRows rows(rowCount, [](qint64 row) {
        // Numbers start at 1, so each data row's first cell equals its place in the whole list,
        // which the continuity check below relies on.
        return QVariantList{row + 1, u"Borçlu %1"_s.arg(row % 1000), QDate(2024, 1, 1).addDays(row % 3000)};
    });
    SpreadsheetContent content;
    content.columns = {{u"Sıra"_s, SpreadsheetColumn::Kind::Number},
                       {u"Borçlu Adı"_s, SpreadsheetColumn::Kind::Text},
                       {u"Vade Tarihi"_s, SpreadsheetColumn::Kind::Date}};
    content.rows = &rows;
    content.footer = {{1, u"Kayıt: %1"_s.arg(rowCount)}};
    qint64 lastProgress = -1;
    // The callback gets rows written and the total; returning true lets the export go on, so a
    // wrong total would cancel it and fail the completed check.
    const SpreadsheetExport::Result result = SpreadsheetExport::write(content, path(fileName),
        [&](qint64 written, qint64 total) {
            lastProgress = written;
            return total == rowCount;
        });
    QVERIFY(result.completed);
    QCOMPARE(result.sheetCount, rowsPerSheet.size());
    // The last progress call must report every row written.
    QCOMPARE(lastProgress, rowCount);

    const std::optional<QJsonObject> book = WorkbookReaders::readWithXlrd(path(fileName));
    if (!book)
        QSKIP("python3-xlrd is not installed");
    QVERIFY2(!book->contains(u"error"_s), qPrintable((*book)[u"error"_s].toString()));
    const QJsonArray sheets = (*book)[u"sheets"_s].toArray();
    QCOMPARE(sheets.size(), rowsPerSheet.size());
    qint64 expectedNumber = 1;
    for (int sheet = 0; sheet < sheets.size(); ++sheet) {
        QCOMPARE(sheets[sheet][u"name"_s].toString(), u"Sayfa%1"_s.arg(sheet + 1));
        const QJsonArray sheetRows = sheets[sheet][u"rows"_s].toArray();
        QCOMPARE(sheetRows.size(), rowsPerSheet.at(sheet));
        QCOMPARE(sheetRows[0][1].toArray(), textCell(u"Borçlu Adı"_s));
        // The rows go on where the previous sheet stopped, none lost, none twice.
        for (int row = 1; row < sheetRows.size(); ++row) {
            const QJsonArray number = sheetRows[row][0].toArray();
            // The footer leaves the first column empty, which ends the scan of this sheet.
            if (number[0] == u"e"_s)
                break; // the footer
            if (number[1].toDouble() != double(expectedNumber))
                QFAIL(qPrintable(u"sheet %1 row %2 holds %3, expected %4"_s.arg(sheet).arg(row)
                                     .arg(number[1].toDouble()).arg(expectedNumber)));
            ++expectedNumber;
        }
    }
    // One past the count after all sheets means each row appeared exactly once.
    QCOMPARE(expectedNumber, rowCount + 1);
    const QJsonArray lastRows = sheets.last()[u"rows"_s].toArray();
    QCOMPARE(lastRows.last()[1].toArray(), textCell(u"Kayıt: %1"_s.arg(rowCount)));
    // The date column is still a typed date cell, not text.
    QCOMPARE(sheets[0][u"rows"_s][1][2].toArray()[0].toString(), u"d"_s);
}

void TestSpreadsheetExport::longTextsSurviveRecordContinuation()
{
    // Texts long enough to cross the 8224-byte record limit of the shared
    // strings, wide (Turkish) and narrow, starting at varying positions.
    QStringList texts;
    for (int i = 0; i < 40; ++i) {
        const QString piece = (i % 2 ? kTurkish : u"Senet notu "_s) + QString::number(i);
        // Repeat counts 1 + (i * 97) % 400 vary the lengths, e.g. i = 5 gives 86 repeats, so texts
        // cross the limit at different points.
        texts.append(piece.repeated(1 + (i * 97) % 400));
    }
    texts.append(u"Ş"_s.repeated(32767));
    // texts is captured by reference and outlives rows, which is used only within this slot.
    GeneratedRows rows(texts.size(), [&texts](qint64 row) { return QVariantList{texts.at(row), row}; });
    SpreadsheetContent content;
    content.columns = {{u"Notlar"_s, SpreadsheetColumn::Kind::Text}, {u"Sıra"_s, SpreadsheetColumn::Kind::Number}};
    content.rows = &rows;
    QVERIFY(SpreadsheetExport::write(content, path(u"notlar.xls"_s)).completed);

    const std::optional<QJsonObject> book = WorkbookReaders::readWithXlrd(path(u"notlar.xls"_s));
    if (!book)
        QSKIP("python3-xlrd is not installed");
    QVERIFY2(!book->contains(u"error"_s), qPrintable((*book)[u"error"_s].toString()));
    for (int row = 0; row < texts.size(); ++row) {
        // row + 1 skips the caption; the number column shows that the rows kept their order.
        QCOMPARE(cell(*book, 0, row + 1, 0), textCell(texts.at(row)));
        QCOMPARE(cell(*book, 0, row + 1, 1)[1].toInt(), row);
    }
}

void TestSpreadsheetExport::libreOfficeShowsWhatTheListShowed_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Excel 97-2003") << u"lo.xls"_s;
    QTest::newRow("Excel workbook") << u"lo.xlsx"_s;
}

void TestSpreadsheetExport::libreOfficeShowsWhatTheListShowed()
{
    QFETCH(QString, fileName);
    if (WorkbookReaders::soffice().isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    GeneratedRows rows = listedRows(noteRows());
    QVERIFY(SpreadsheetExport::write(contentOf(rows), path(fileName)).completed);

    QTemporaryDir out;
    const std::optional<QStringList> sheets = WorkbookReaders::convertWithLibreOffice(path(fileName), out.path());
    QVERIFY(sheets);
    QCOMPARE(sheets->size(), 1);
    // Splitting with SkipEmptyParts drops the empty piece after the final line end.
    const QStringList lines = sheets->first().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), u"Senet Takip No,Borçlu Adı,Vade Tarihi,Senet Tutarı,Ödeme"_s);
    // LibreOffice shows amounts in its own (English) number form.
    QCOMPARE(lines.value(1), u"12,%1,29.02.2024,\"1,250.50\",Ödendi"_s.arg(kTurkish));
    QCOMPARE(lines.value(2), u"7,\"Ahmet; \"\"Yılmaz\"\"\",31.12.1999,-0.25,Ödenmedi"_s);
    // The QDateTime shows only its date, and the empty name leaves nothing between the commas.
    QCOMPARE(lines.value(3), u"3,,01.03.2024,\"1,000,000,000.00\",Ödenmedi"_s);
    QCOMPARE(lines.value(4), u"yok,Zeynep,,?,"_s);
    QCOMPARE(lines.value(5), u",4,,\"1,000,001,250.25\","_s);
    QCOMPARE(lines.size(), 6);
}

void TestSpreadsheetExport::csvIsWindows1254WithQuotesOnlyWhereNeeded()
{
    GeneratedRows rows = listedRows(noteRows());
    QVERIFY(SpreadsheetExport::write(contentOf(rows), path(u"senetler.csv"_s)).completed);
    QFile file(path(u"senetler.csv"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Expected bytes: semicolons between cells, CRLF line ends, amounts with a decimal comma and
    // two decimals, the date-time with its time, and quotes only around the one field holding ';'
    // and '"', with inner quotes doubled.
    const QByteArray expected =
        "Senet Takip No;Bor\xE7lu Ad\xFD;Vade Tarihi;Senet Tutar\xFD;\xD6" "deme\r\n"
        "12;\xC7" "a\xF0r\xFD I\xFE\xFDkl\xFD \xD6\xF0\xFCt \xDE\xFCkr\xFC \xDD\xD0" "DIR \xFD\xF0" "d\xFDr;29.02.2024;1250,50;\xD6" "dendi\r\n"
        "7;\"Ahmet; \"\"Y\xFDlmaz\"\"\";31.12.1999;-0,25;\xD6" "denmedi\r\n"
        "3;;01.03.2024 12:00:00;1000000000,00;\xD6" "denmedi\r\n"
        "yok;Zeynep;;?;\r\n"
        ";4;;1000001250,25;\r\n";
    QCOMPARE(file.readAll(), expected);
}

void TestSpreadsheetExport::existingFileIsReplaced()
{
    const QString target = path(u"eski.xls"_s);
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("eski içerik");
    }
    GeneratedRows rows = listedRows(noteRows());
    QVERIFY(SpreadsheetExport::write(contentOf(rows), target).completed);
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.read(8), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)); // a compound file
    // No file whose name holds '~' may remain beside the replaced target.
    QVERIFY(!filesInFolder().join(u' ').contains(u'~'));
}

void TestSpreadsheetExport::cancelledExportLeavesFolderAsItWas()
{
    QTemporaryDir folder;
    const QString kept = folder.filePath(u"liste.xls"_s);
    {
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("önceki dosya");
    }
    // liste.xls already exists, so its cancelled export must leave the old file whole; the two new
    // names must leave nothing behind.
    for (const QString &name : {u"liste.xls"_s, u"yeni.xlsx"_s, u"yeni.csv"_s}) {
        GeneratedRows rows(100000, [](qint64 row) { return QVariantList{row, u"Borçlu"_s}; });
        SpreadsheetContent content;
        content.columns = {{u"Sıra"_s, SpreadsheetColumn::Kind::Number}, {u"Borçlu"_s}};
        content.rows = &rows;
        qint64 stoppedAt = 0;
        const SpreadsheetExport::Result result = SpreadsheetExport::write(content, folder.filePath(name),
            [&](qint64 written, qint64) {
                stoppedAt = written;
                // Answering false once 70000 rows are written cancels; progress may come in steps,
                // so stoppedAt may land anywhere from 70000 below 100000.
                return written < 70000;
            });
        QVERIFY(!result.completed);
        QVERIFY(stoppedAt >= 70000 && stoppedAt < 100000);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"liste.xls"_s});
    }
    QFile old(kept);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(old.readAll()), u"önceki dosya"_s);
}

void TestSpreadsheetExport::unwritableTargetIsNamedWithItsReason_data()
{
    QTest::addColumn<QString>("target"); // within the test's folder
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("extension");

    QTest::newRow("name taken by a folder, xls") << u"klasor.xls"_s << u"bu adda bir klasör var"_s << u"xls"_s;
    QTest::newRow("name taken by a folder, csv") << u"klasor.csv"_s << u"bu adda bir klasör var"_s << u"csv"_s;
    QTest::newRow("folder missing") << u"yok/liste.xlsx"_s << u"klasör bulunamadı"_s << u"xlsx"_s;
    // .ods is readable on import but refused as an export target.
    QTest::newRow("unknown extension") << u"liste.ods"_s
                                       << u"dosya türü desteklenmiyor (.xls, .xlsx ya da .csv olmalı)"_s << u"ods"_s;
}

void TestSpreadsheetExport::unwritableTargetIsNamedWithItsReason()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(u"klasor.xls"_s);
    QDir(folder.path()).mkdir(u"klasor.csv"_s);
    // Snapshot of every entry, the two folders included, to prove that the failed export changed
    // nothing.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    GeneratedRows rows = listedRows(noteRows());
    const QString fileName = folder.filePath(target);
    try {
        SpreadsheetExport::write(contentOf(rows), fileName);
        QFAIL("the export did not fail");
    } catch (const SpreadsheetExportError &error) {
        QCOMPARE(error.reason(), reason);
        // The message wraps the native path in quotes and ends with the reason and a full stop.
        QCOMPARE(error.message(), u"\"%1\" dosyası yazılamadı: %2."_s.arg(QDir::toNativeSeparators(fileName), reason));
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TestSpreadsheetExport::fileSizeLimitFailsWithoutLeavingAFile()
{
    // A limit on file size stands in for a full disk: writes beyond it fail
    // part way, as they would when the disk fills. libxlsxwriter does not
    // report failed writes to its row files, so .xlsx is not among these;
    // its writer judges a full disk by the room left.
    QTemporaryDir folder;
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // A 64 KiB limit, which 60000 rows of three columns exceed in both formats.
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QStringList reasons;
    for (const QString &name : {u"buyuk.xls"_s, u"buyuk.csv"_s}) {
        GeneratedRows rows(60000, [](qint64 row) {
            return QVariantList{row, u"Borçlu adı %1"_s.arg(row), QDate(2024, 1, 1).addDays(row % 900)};
        });
        SpreadsheetContent content;
        content.columns = {{u"Sıra"_s, SpreadsheetColumn::Kind::Number}, {u"Borçlu"_s},
                           {u"Vade"_s, SpreadsheetColumn::Kind::Date}};
        content.rows = &rows;
        try {
            SpreadsheetExport::write(content, folder.filePath(name));
            // A completed export records "yazıldı", so the comparison below shows which format did
            // not fail.
            reasons.append(u"yazıldı"_s);
        } catch (const SpreadsheetExportError &error) {
            QVERIFY(error.message().contains(folder.filePath(name)));
            reasons.append(error.reason());
        }
    }
    // The limit and the handler are restored before the final comparisons, so a failing comparison
    // leaves later tests with the original limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QCOMPARE(reasons, QStringList(2, u"dosya izin verilen boyutu aştı"_s));
    // Neither the target nor any partial file may remain.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestSpreadsheetExport::systemErrorsHaveTurkishReasons_data()
{
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << int(ENOSPC) << u"diskte yer kalmadı"_s;
    QTest::newRow("no permission") << int(EACCES) << u"klasöre yazma izni yok"_s;
    QTest::newRow("read-only disk") << int(EROFS) << u"klasör salt okunur"_s;
    QTest::newRow("a folder") << int(EISDIR) << u"bu adda bir klasör var"_s;
    // Error number 0 matches no system error, so the library's own text given as the second
    // argument becomes the reason.
    QTest::newRow("unknown, library words") << 0 << u"zip hatası"_s;
}

void TestSpreadsheetExport::systemErrorsHaveTurkishReasons()
{
    QFETCH(int, systemError);
    QFETCH(QString, reason);
    QCOMPARE(SpreadsheetExportError::reasonFor(systemError, u"zip hatası"_s), reason);
}

QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheet_export.moc"
