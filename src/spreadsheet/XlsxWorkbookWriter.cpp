/*
 * Writes an .xlsx through libxlsxwriter in constant-memory mode, with its temporary files in the
 * target's folder. The constructor creates the workbook and five formats. beginSheet adds a sheet
 * named Sayfa1, Sayfa2 and so on, and sets its column widths. writeRow picks a format per cell and
 * throws on any library error. finish closes the workbook, which writes the file, then checks the
 * disk; the destructor frees a workbook that finish never closed.
 */
#include "XlsxWorkbookWriter.h"

#include "SpreadsheetWriteFailure.h"

#include <xlsxwriter.h>

#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kRowsPerSheet = 1048576;
constexpr qsizetype kLongestCellText = 32767;
// Free space under 1 MiB after closing is taken as lost rows.
constexpr qint64 kLeastRoomLeft = 1 << 20;

} // namespace

XlsxWorkbookWriter::XlsxWorkbookWriter(const QString &path)
    : m_temporaryFolder(QFileInfo(path).absolutePath().toLocal8Bit())
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = m_temporaryFolder.data();
    errno = 0;
    m_workbook = workbook_new_opt(path.toLocal8Bit().constData(), &options);
    if (!m_workbook)
        throw SpreadsheetWriteFailure(errno, u"Excel çalışma kitabı oluşturulamadı"_s);

    // The formats are created once and shared by every sheet.
    m_date = workbook_add_format(m_workbook);
    format_set_num_format(m_date, "dd.mm.yyyy");
    m_amount = workbook_add_format(m_workbook);
    format_set_num_format(m_amount, "#,##0.00");
    m_bold = workbook_add_format(m_workbook);
    format_set_bold(m_bold);
    m_boldAmount = workbook_add_format(m_workbook);
    format_set_bold(m_boldAmount);
    format_set_num_format(m_boldAmount, "#,##0.00");
    m_boldDate = workbook_add_format(m_workbook);
    format_set_bold(m_boldDate);
    format_set_num_format(m_boldDate, "dd.mm.yyyy");
}

XlsxWorkbookWriter::~XlsxWorkbookWriter()
{
    // A workbook given up half way is freed without writing its file.
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

qint64 XlsxWorkbookWriter::rowsPerSheet() const
{
    return kRowsPerSheet;
}

void XlsxWorkbookWriter::beginSheet(const QList<SpreadsheetColumn> &columns)
{
    ++m_sheetCount;
    const QByteArray name = u"Sayfa%1"_s.arg(m_sheetCount).toUtf8();
    m_sheet = workbook_add_worksheet(m_workbook, name.constData());
    if (!m_sheet)
        throw SpreadsheetWriteFailure(0, u"çalışma sayfası eklenemedi"_s);
    for (qsizetype column = 0; column < columns.size(); ++column)
        worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column),
                             columns.at(column).widthInCharacters(), nullptr);
}

lxw_format *XlsxWorkbookWriter::formatFor(const SpreadsheetCell &cell, RowStyle style) const
{
    // Any row style other than Data is bold. Text and plain-number cells in data rows get nullptr,
    // the library's default format.
    const bool bold = style != RowStyle::Data;
    switch (cell.kind) {
    case SpreadsheetCell::Kind::Amount:
        return bold ? m_boldAmount : m_amount;
    case SpreadsheetCell::Kind::Date:
        return bold ? m_boldDate : m_date;
    default:
        return bold ? m_bold : nullptr;
    }
}

void XlsxWorkbookWriter::writeRow(qint64 row, const QList<SpreadsheetCell> &cells, RowStyle style)
{
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const SpreadsheetCell &cell = cells.at(column);
        lxw_format *format = formatFor(cell, style);
        lxw_error error = LXW_NO_ERROR;
        switch (cell.kind) {
        case SpreadsheetCell::Kind::Empty:
            // Empty cells are skipped before the error check, so nothing is written for them.
            continue;
        case SpreadsheetCell::Kind::Text:
            error = worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                           cell.text.left(kLongestCellText).toUtf8().constData(), format);
            break;
        case SpreadsheetCell::Kind::Number:
        case SpreadsheetCell::Kind::Amount:
        case SpreadsheetCell::Kind::Date:
            error = worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), cell.number, format);
            break;
        }
        if (error != LXW_NO_ERROR)
            throw SpreadsheetWriteFailure(0, QString::fromUtf8(lxw_strerror(error)));
    }
}

void XlsxWorkbookWriter::finish()
{
    errno = 0;
    const lxw_error error = workbook_close(m_workbook);
    // workbook_close frees the workbook whether it succeeds or not, so the pointer is cleared
    // first and the destructor will not free it again.
    m_workbook = nullptr;
    if (error != LXW_NO_ERROR)
        throw SpreadsheetWriteFailure(errno, QString::fromUtf8(lxw_strerror(error)));
    // libxlsxwriter does not notice a failed write to its temporary row
    // files; a disk left without room after the workbook is written is the
    // sign that rows were lost on the way.
    const QStorageInfo disk(QString::fromLocal8Bit(m_temporaryFolder));
    // The check is skipped when the folder's storage cannot be determined.
    if (disk.isValid() && disk.bytesAvailable() < kLeastRoomLeft)
        throw SpreadsheetWriteFailure(ENOSPC);
}
