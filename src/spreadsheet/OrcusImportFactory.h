/*
 * Serves as both the import factory and the global settings object that orcus calls into. It hands
 * out member objects that live as long as the factory. The string table and the first sheet's
 * handler write into the same SheetCells. The number formats stay readable through numberFormats
 * after the parse, and sheetCount tells how many sheets orcus appended.
 */
#pragma once

#include "OrcusA1References.h"
#include "OrcusNumberFormats.h"
#include "OrcusSharedStrings.h"
#include "OrcusSheetImport.h"

#include <orcus/spreadsheet/import_interface.hpp>

class SheetCells;

// What orcus fills while it parses an .xlsx or .ods workbook: the first
// sheet's cells, the string table, the number formats and the date origin.
// The sheets after the first are parsed but not kept.
class OrcusImportFactory : public orcus::spreadsheet::iface::import_factory,
                           public orcus::spreadsheet::iface::import_global_settings
{
public:
    explicit OrcusImportFactory(SheetCells &cells);

    const OrcusNumberFormats &numberFormats() const { return m_numberFormats; }
    int sheetCount() const { return m_sheetCount; }

    // The factory keeps the global settings itself, so set_origin_date reaches SheetCells
    // directly.
    orcus::spreadsheet::iface::import_global_settings *get_global_settings() override { return this; }
    orcus::spreadsheet::iface::import_shared_strings *get_shared_strings() override { return &m_strings; }
    orcus::spreadsheet::iface::import_styles *get_styles() override { return &m_numberFormats; }
    // One resolver answers for every formula context.
    orcus::spreadsheet::iface::import_reference_resolver *get_reference_resolver(
        orcus::spreadsheet::formula_ref_context_t) override
    {
        return &m_references;
    }
    orcus::spreadsheet::iface::import_sheet *append_sheet(orcus::spreadsheet::sheet_t sheet_index,
                                                          std::string_view name) override;
    orcus::spreadsheet::iface::import_sheet *get_sheet(std::string_view name) override;
    orcus::spreadsheet::iface::import_sheet *get_sheet(orcus::spreadsheet::sheet_t sheet_index) override;
    void finalize() override {}

    void set_origin_date(int year, int month, int day) override;
    // The grammar is only stored, to be returned when orcus asks for it.
    void set_default_formula_grammar(orcus::spreadsheet::formula_grammar_t grammar) override { m_grammar = grammar; }
    orcus::spreadsheet::formula_grammar_t get_default_formula_grammar() const override { return m_grammar; }
    void set_character_set(orcus::character_set_t) override {}

private:
    SheetCells &m_cells;
    OrcusSharedStrings m_strings;
    OrcusNumberFormats m_numberFormats;
    OrcusA1References m_references;
    OrcusSheetImport m_firstSheet;
    // It is built with no SheetCells, so the cells orcus gives it for later sheets go nowhere.
    OrcusSheetImport m_otherSheets;
    std::string m_firstSheetName;
    // Counts the sheets appended so far. Lookups before the first append return null.
    int m_sheetCount = 0;
    orcus::spreadsheet::formula_grammar_t m_grammar = orcus::spreadsheet::formula_grammar_t::unknown;
};
