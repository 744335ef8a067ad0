/*
 * Routes orcus's requests for sheets to two handlers. One fills SheetCells for the sheet at index
 * 0. The other holds no cells and serves every other sheet. The string table and the date origin
 * also go to the same SheetCells.
 */
#include "OrcusImportFactory.h"

#include "SheetCells.h"

#include <QDate>

OrcusImportFactory::OrcusImportFactory(SheetCells &cells)
    : m_cells(cells)
    , m_strings(cells)
    , m_firstSheet(&cells)
    , m_otherSheets(nullptr)
{
}

orcus::spreadsheet::iface::import_sheet *OrcusImportFactory::append_sheet(orcus::spreadsheet::sheet_t sheet_index,
                                                                          std::string_view name)
{
    ++m_sheetCount;
    // Every sheet is counted, but only the name of index 0 is remembered for lookups by name.
    if (sheet_index != 0)
        return &m_otherSheets;
    m_firstSheetName = name;
    return &m_firstSheet;
}

orcus::spreadsheet::iface::import_sheet *OrcusImportFactory::get_sheet(std::string_view name)
{
    if (m_sheetCount == 0)
        return nullptr;
    // Any name other than the first sheet's gets the handler with no cells, not null.
    return name == m_firstSheetName ? &m_firstSheet : &m_otherSheets;
}

orcus::spreadsheet::iface::import_sheet *OrcusImportFactory::get_sheet(orcus::spreadsheet::sheet_t sheet_index)
{
    if (sheet_index < 0 || sheet_index >= m_sheetCount)
        return nullptr;
    return sheet_index == 0 ? &m_firstSheet : &m_otherSheets;
}

void OrcusImportFactory::set_origin_date(int year, int month, int day)
{
    m_cells.setOrigin(QDate(year, month, day));
}
