#pragma once

#include <orcus/spreadsheet/import_interface.hpp>

class SheetCells;

// Receives the cells of one sheet from orcus into SheetCells; without
// cells it listens and keeps nothing, which is how the sheets after the
// first are passed over. A formula keeps the result the workbook stored
// with it: nothing is recalculated.
class OrcusSheetImport : public orcus::spreadsheet::iface::import_sheet,
                         public orcus::spreadsheet::iface::import_formula
{
public:
    explicit OrcusSheetImport(SheetCells *cells);

    orcus::spreadsheet::iface::import_formula *get_formula() override { return this; }

    void set_auto(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, std::string_view s) override;
    void set_string(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col,
                    orcus::spreadsheet::string_id_t sindex) override;
    void set_value(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, double value) override;
    void set_bool(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, bool value) override;
    void set_date_time(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, int year, int month, int day,
                       int hour, int minute, double second) override;
    void set_format(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col, std::size_t xf_index) override;
    // A range format styles whole columns or rows, which hold no values.
    void set_format(orcus::spreadsheet::row_t, orcus::spreadsheet::col_t, orcus::spreadsheet::row_t,
                    orcus::spreadsheet::col_t, std::size_t) override {}
    void fill_down_cells(orcus::spreadsheet::row_t, orcus::spreadsheet::col_t, orcus::spreadsheet::row_t) override {}
    orcus::spreadsheet::range_size_t get_sheet_size() const override;

    void set_position(orcus::spreadsheet::row_t row, orcus::spreadsheet::col_t col) override;
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override;
    void set_result_value(double value) override;
    void set_result_bool(bool value) override;
    void set_result_empty() override {}
    void commit() override {}

private:
    SheetCells *m_cells;
    orcus::spreadsheet::row_t m_formulaRow = 0;
    orcus::spreadsheet::col_t m_formulaColumn = 0;
};
