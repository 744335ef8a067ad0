/*
 * Writes an .xls workbook as BIFF8 records in two passes. Rows are encoded into m_pending and
 * flushed to a temporary sheets file once it reaches 1 MiB. Each sheet opens with BOF, column
 * widths and a DIMENSIONS record whose range endSheet patches in place once the row count is
 * known. finish() closes the last sheet and builds the globals from the sheet sizes and shared
 * strings. It then writes the globals and the copied sheet bytes into the compound file's Workbook
 * stream. beginSheet comes before writeRow, and finish comes last.
 */
#include "XlsWorkbookWriter.h"

#include "BiffCellStyle.h"
#include "BiffRecord.h"
#include "BiffWorkbookGlobals.h"
#include "CompoundFileStream.h"
#include "SpreadsheetWriteFailure.h"

#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kColInfo = 0x007D;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kWindow2 = 0x023E;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kLabelSst = 0x00FD;

// Pending bytes go to disk once they reach 1 MiB, so memory stays near that size plus one row.
constexpr qsizetype kFlushSize = 1 << 20;
constexpr qsizetype kLongestCellText = 32767;
// Excel opens a workbook stream shorter than this only after repairing it.
constexpr qint64 kShortestStream = 4096;

// Row and column are cut to 16 bits, so a row keeps its value only below 65536.
void appendCellHeader(QByteArray &stream, quint16 type, quint16 length, qint64 row, qsizetype column,
                      quint16 style)
{
    BiffRecord::appendHeader(stream, type, length);
    char fields[6];
    qToLittleEndian(quint16(row), fields);
    qToLittleEndian(quint16(column), fields + 2);
    qToLittleEndian(style, fields + 4);
    stream.append(fields, 6);
}

void appendNumber(QByteArray &stream, qint64 row, qsizetype column, quint16 style, double number)
{
    // Length 14: six bytes of row, column and style plus the 8-byte double.
    appendCellHeader(stream, kNumber, 14, row, column, style);
    quint64 bits;
    // The double's bit pattern is copied, then stored little-endian.
    std::memcpy(&bits, &number, sizeof bits);
    char value[8];
    qToLittleEndian(bits, value);
    stream.append(value, 8);
}

void appendSharedString(QByteArray &stream, qint64 row, qsizetype column, quint16 style, quint32 index)
{
    // Length 10: six bytes of row, column and style plus the 4-byte string index.
    appendCellHeader(stream, kLabelSst, 10, row, column, style);
    char value[4];
    qToLittleEndian(index, value);
    stream.append(value, 4);
}

} // namespace

// The sheets file sits beside the target, so it fills the same disk; for "list.xls" it is named
// "~list.xls.sheets." plus a random suffix.
XlsWorkbookWriter::XlsWorkbookWriter(const QString &path)
    : m_path(path)
    , m_sheets(QFileInfo(path).absolutePath() + u"/~"_s + QFileInfo(path).fileName() + u".sheets.XXXXXX"_s)
{
    errno = 0;
    if (!m_sheets.open())
        throw SpreadsheetWriteFailure(errno, m_sheets.errorString());
}

qint64 XlsWorkbookWriter::rowsPerSheet() const
{
    return kRowsPerSheet;
}

void XlsWorkbookWriter::beginSheet(const QList<SpreadsheetColumn> &columns)
{
    // Too many columns is refused before any record of the sheet is written.
    if (columns.size() > kColumnsPerSheet)
        throw SpreadsheetWriteFailure(0, u"Excel 97-2003 sayfası en çok %1 sütun alır"_s.arg(kColumnsPerSheet));
    // A sheet still open is closed first, so each call to beginSheet starts a new sheet.
    if (m_dimensionsField >= 0)
        endSheet();
    // Offset of the sheet's BOF in the sheets stream; endSheet subtracts it to get the sheet's
    // size.
    m_sheetStart = written();
    m_columnCount = quint16(columns.size());
    m_rowCount = 0;

    BiffRecord().u16(0x0600).u16(0x0010).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x00000006).appendTo(m_pending, kBof);
    for (qsizetype column = 0; column < columns.size(); ++column) {
        // Widths are stored in 1/256 of a character: 12 characters give 3072.
        BiffRecord()
            .u16(quint16(column)).u16(quint16(column))
            .u16(quint16(columns.at(column).widthInCharacters() * 256))
            .u16(BiffCellStyle::General).u16(0).u16(0)
            .appendTo(m_pending, kColInfo);
    }
    // The used range is known only when the sheet ends; endSheet() fills it in.
    m_dimensionsField = written() + 4;
    // The patched field lies 4 bytes into the record, past its type and length.
    BiffRecord().u32(0).u32(0).u16(0).u16(0).u16(0).appendTo(m_pending, kDimensions);
}

void XlsWorkbookWriter::writeRow(qint64 row, const QList<SpreadsheetCell> &cells, RowStyle style)
{
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const SpreadsheetCell &cell = cells.at(column);
        const quint16 cellStyle = BiffCellStyle::of(cell, style);
        switch (cell.kind) {
        case SpreadsheetCell::Kind::Empty:
            break;
        case SpreadsheetCell::Kind::Text:
            // The cell holds only the index m_strings gives for its text, which is cut to 32767
            // characters.
            appendSharedString(m_pending, row, column, cellStyle, m_strings.indexOf(cell.text.left(kLongestCellText)));
            break;
        case SpreadsheetCell::Kind::Number:
        // Amounts and dates are stored as plain numbers; only cellStyle makes them look like
        // amounts or dates.
        case SpreadsheetCell::Kind::Amount:
        case SpreadsheetCell::Kind::Date:
            appendNumber(m_pending, row, column, cellStyle, cell.number);
            break;
        }
    }
    // One past the highest row seen: after row 41 it is 42, the exclusive end that DIMENSIONS
    // takes.
    m_rowCount = std::max(m_rowCount, row + 1);
    if (m_pending.size() >= kFlushSize)
        flush();
}

void XlsWorkbookWriter::endSheet()
{
    // No recorded sizes yet means this is the first sheet.
    const bool firstSheet = m_sheetSizes.isEmpty();
    BiffRecord()
        .u16(firstSheet ? 0x06B6 : 0x00B6) // grid, headers, zeros shown; the first sheet selected
        .u16(0).u16(0).u32(64).u16(0).u16(0).u32(0)
        .appendTo(m_pending, kWindow2);
    BiffRecord().appendTo(m_pending, kEof);
    // The size is taken after WINDOW2 and EOF, so it covers the whole sheet.
    m_sheetSizes.append(written() - m_sheetStart);

    // The DIMENSIONS patch must land in the file, so everything pending is flushed first. Seeking
    // back to m_flushed afterwards lets later sheets append.
    flush();
    char dimensions[12];
    qToLittleEndian(quint32(0), dimensions);
    qToLittleEndian(quint32(m_rowCount), dimensions + 4);
    qToLittleEndian(quint16(0), dimensions + 8);
    qToLittleEndian(m_columnCount, dimensions + 10);
    errno = 0;
    if (!m_sheets.seek(m_dimensionsField) || m_sheets.write(dimensions, sizeof dimensions) != sizeof dimensions
        || !m_sheets.seek(m_flushed))
        throw SpreadsheetWriteFailure(errno, m_sheets.errorString());
    // -1 marks that no sheet is open; beginSheet and finish test it.
    m_dimensionsField = -1;
}

void XlsWorkbookWriter::flush()
{
    errno = 0;
    if (m_sheets.write(m_pending) != m_pending.size())
        throw SpreadsheetWriteFailure(errno, m_sheets.errorString());
    // m_flushed equals the sheets file's length, so written() is the offset the next pending byte
    // will get.
    m_flushed += m_pending.size();
    m_pending.clear();
}

void XlsWorkbookWriter::finish()
{
    if (m_dimensionsField >= 0)
        endSheet();
    errno = 0;
    if (!m_sheets.flush())
        throw SpreadsheetWriteFailure(errno, m_sheets.errorString());

    // The globals are built only now because they need every sheet's size and every shared string.
    const QByteArray globals = BiffWorkbookGlobals::build(m_sheetSizes, m_strings);
    CompoundFileStream workbook(m_path, "Workbook");
    workbook.write(globals);
    if (!m_sheets.seek(0))
        throw SpreadsheetWriteFailure(errno, m_sheets.errorString());
    QByteArray chunk(kFlushSize, Qt::Uninitialized);
    // The sheets are copied in 1 MiB chunks up to m_flushed; a read returning nothing before then
    // is a failure.
    for (qint64 copied = 0; copied < m_flushed;) {
        errno = 0;
        const qint64 read = m_sheets.read(chunk.data(), std::min<qint64>(chunk.size(), m_flushed - copied));
        if (read <= 0)
            throw SpreadsheetWriteFailure(errno, m_sheets.errorString());
        workbook.write(QByteArrayView(chunk.constData(), read));
        copied += read;
    }
    // Short streams are padded with zeros up to 4096 bytes.
    if (workbook.size() < kShortestStream)
        workbook.write(QByteArray(kShortestStream - workbook.size(), '\0'));
    workbook.close();
}
