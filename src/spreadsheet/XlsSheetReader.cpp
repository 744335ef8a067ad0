#include "XlsSheetReader.h"

#include "SheetCellText.h"
#include "SheetReadError.h"

#include <QDateTime>
#include <QFile>

#include <freexl.h>

using namespace Qt::StringLiterals;

namespace {

// A bad compound-file header or signature, or no workbook stream, means the file is not a workbook
// at all; every other status is reported as damage.
QString reasonFor(int status)
{
    switch (status) {
    case FREEXL_FILE_NOT_FOUND:
        return u"dosya bulunamadı"_s;
    case FREEXL_INSUFFICIENT_MEMORY:
        return u"bellek yetmedi"_s;
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return SheetReadError::notWorkbook();
    default:
        return SheetReadError::damaged();
    }
}

} // namespace

XlsSheetReader::XlsSheetReader(const QString &fileName)
{
    const int opened = freexl_open(QFile::encodeName(fileName).constData(), &m_handle);
    if (opened != FREEXL_OK) {
        const QString reason = reasonFor(opened);
        freexl_close(m_handle); // FreeXL wants it closed even when opening failed
        throw SheetReadError(fileName, reason);
    }
    unsigned int password = 0;
    unsigned int sheets = 0;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_get_info(m_handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK
        && password == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(m_handle);
        throw SheetReadError(fileName, SheetReadError::passwordProtected());
    }
    // The order matters: the sheet count must be known and non-zero before sheet 0 can be
    // selected, and the dimensions describe the selected sheet.
    if (freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0
        || freexl_select_active_worksheet(m_handle, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK) {
        freexl_close(m_handle);
        throw SheetReadError(fileName, SheetReadError::damaged());
    }
    m_rows = int(rows);
    m_columns = int(columns);
    // A sheet with no rows or no columns is refused as empty rather than opened.
    if (m_rows == 0 || m_columns == 0) {
        freexl_close(m_handle);
        throw SheetReadError(fileName, SheetReadError::empty());
    }
}

XlsSheetReader::~XlsSheetReader()
{
    freexl_close(m_handle);
}

// Row and column are 1-based: cell (1, 1) is asked of FreeXL as (0, 0). Out-of-range cells and
// cells FreeXL cannot read give an empty string.
QString XlsSheetReader::cellText(int row, int column) const
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        return {};
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(m_handle, unsigned(row - 1), static_cast<unsigned short>(column - 1), &cell)
        != FREEXL_OK)
        return {};
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return SheetCellText::ofNumber(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(cell.value.text_value);
    // A date cell arrives as ISO date text and is given midnight. A datetime is parsed with its
    // own pattern. A time is passed on as FreeXL's text.
    case FREEXL_CELL_DATE:
        return SheetCellText::ofDateTime(
            QDateTime(QDate::fromString(QString::fromLatin1(cell.value.text_value), Qt::ISODate), QTime(0, 0)));
    case FREEXL_CELL_DATETIME:
        return SheetCellText::ofDateTime(
            QDateTime::fromString(QString::fromLatin1(cell.value.text_value), u"yyyy-MM-dd HH:mm:ss"_s));
    case FREEXL_CELL_TIME:
        return QString::fromLatin1(cell.value.text_value);
    default:
        return {};
    }
}
