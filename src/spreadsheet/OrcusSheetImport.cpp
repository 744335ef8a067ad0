/*
 * Writes the cell values orcus reports for one sheet into SheetCells, and with a null SheetCells
 * every call is dropped. Formula results carry no position, so set_position records the cell that
 * the following set_result_* calls write to.
 */
#include "OrcusSheetImport.h"

#include "SheetCells.h"

#include <QDateTime>

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

OrcusSheetImport::OrcusSheetImport(SheetCells *cells)
    : m_cells(cells)
{
}

void OrcusSheetImport::set_auto(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, std::string_view s)
{
    // Empty text writes no cell, so it does not widen the used area; equal texts share one
    // string-table entry through addString.
    if (m_cells && !s.empty())
        m_cells->setText(row, col, m_cells->addString(toQString(s)));
}

void OrcusSheetImport::set_string(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col,
                                  orcus::spreadsheet::string_id_t sindex)
{
    // sindex is stored as it comes, as an index into the SheetCells string table.
    if (m_cells)
        m_cells->setText(row, col, sindex);
}

void OrcusSheetImport::set_value(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, double value)
{
    if (m_cells)
        m_cells->setNumber(row, col, value);
}

void OrcusSheetImport::set_bool(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, bool value)
{
    if (m_cells)
        m_cells->setBoolean(row, col, value);
}

void OrcusSheetImport::set_date_time(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, int year,
                                     int month, int day, int hour, int minute, double second)
{
    if (!m_cells)
        return;
    // Whole days from the origin plus the time of day as a fraction: with origin 30.12.1899,
    // 1.1.1900 12:00:00 gives 2 + 43200 / 86400 = 2.5.
    const qint64 days = m_cells->origin().daysTo(QDate(year, month, day));
    const double seconds = hour * 3600.0 + minute * 60.0 + second;
    m_cells->setDateTime(row, col, double(days) + seconds / 86400.0);
}

void OrcusSheetImport::set_format(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, std::size_t xf_index)
{
    if (m_cells)
        m_cells->setFormat(row, col, xf_index);
}

orcus::spreadsheet::range_size_t OrcusSheetImport::get_sheet_size() const
{
    // The same bounds SheetCells keeps; cells beyond them are discarded there.
    return {1048576, 16384};
}

void OrcusSheetImport::set_position(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col)
{
    m_formulaRow = row;
    m_formulaColumn = col;
}

void OrcusSheetImport::set_result_string(std::string_view value)
{
    set_auto(m_formulaRow, m_formulaColumn, value);
}

void OrcusSheetImport::set_result_value(double value)
{
    set_value(m_formulaRow, m_formulaColumn, value);
}

void OrcusSheetImport::set_result_bool(bool value)
{
    set_bool(m_formulaRow, m_formulaColumn, value);
}
