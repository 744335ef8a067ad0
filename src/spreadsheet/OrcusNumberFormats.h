/*
 * Implements orcus's style import but keeps only number formats and cell formats. Number format
 * setters fill a pending identifier and code, which commit_number_format turns into a date flag.
 * The cell format setter fills a pending identifier, which commit_cell_xf appends, and isDate then
 * maps a cell format's position to that flag. Every other commit only advances its own counter and
 * returns the next position, giving orcus the numbering it expects back.
 */
#pragma once

#include <orcus/spreadsheet/import_interface.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The part of a workbook's styles the import needs: which cell formats
// show their number as a date or time. Everything else a style holds
// (fonts, fills, borders) is heard and forgotten.
class OrcusNumberFormats : public orcus::spreadsheet::iface::import_styles
{
public:
    // `cellFormat` is the position that commit_cell_xf returned for that format.
    bool isDate(std::size_t cellFormat) const;

    // A number format code that lays out day, month, year or time parts,
    // once quoted text, escaped letters and bracketed colours are left out.
    static bool isDateCode(std::string_view code);
    // Consulted only for identifiers the workbook gave no code for.
    static bool isBuiltInDate(std::size_t identifier);

    // Counts announced beforehand are ignored, because storage grows as commits arrive.
    void set_number_format_count(std::size_t) override {}
    // The identifier and the code are held until commit_number_format, which clears both.
    void set_number_format_identifier(std::size_t id) override { m_identifier = id; }
    void set_number_format_code(std::string_view s) override { m_code = s; }
    std::size_t commit_number_format() override;

    void set_cell_xf_count(std::size_t) override {}
    // The value is stored as the number format identifier that isDate later looks up.
    void set_xf_number_format(std::size_t index) override { m_xfNumberFormat = index; }
    std::size_t commit_cell_xf() override;

    void set_font_count(std::size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(orcus::spreadsheet::underline_t) override {}
    void set_font_underline_width(orcus::spreadsheet::underline_width_t) override {}
    void set_font_underline_mode(orcus::spreadsheet::underline_mode_t) override {}
    void set_font_underline_type(orcus::spreadsheet::underline_type_t) override {}
    void set_font_underline_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                                  orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {}
    void set_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                        orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {}
    void set_strikethrough_style(orcus::spreadsheet::strikethrough_style_t) override {}
    void set_strikethrough_type(orcus::spreadsheet::strikethrough_type_t) override {}
    void set_strikethrough_width(orcus::spreadsheet::strikethrough_width_t) override {}
    void set_strikethrough_text(orcus::spreadsheet::strikethrough_text_t) override {}
    // Each commit of fonts, fills, borders, protections, style formats, dxfs and cell styles
    // returns 0, 1, 2 and so on for its own kind, with nothing stored.
    std::size_t commit_font() override { return m_fonts++; }
    void set_fill_count(std::size_t) override {}
    void set_fill_pattern_type(orcus::spreadsheet::fill_pattern_t) override {}
    void set_fill_fg_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                           orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {}
    void set_fill_bg_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                           orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {}
    std::size_t commit_fill() override { return m_fills++; }
    void set_border_count(std::size_t) override {}
    void set_border_style(orcus::spreadsheet::border_direction_t, orcus::spreadsheet::border_style_t) override {}
    void set_border_color(orcus::spreadsheet::border_direction_t, orcus::spreadsheet::color_elem_t,
                          orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                          orcus::spreadsheet::color_elem_t) override {}
    void set_border_width(orcus::spreadsheet::border_direction_t, double, orcus::length_unit_t) override {}
    std::size_t commit_border() override { return m_borders++; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    std::size_t commit_cell_protection() override { return m_protections++; }
    void set_cell_style_xf_count(std::size_t) override {}
    void set_dxf_count(std::size_t) override {}
    void set_xf_font(std::size_t) override {}
    void set_xf_fill(std::size_t) override {}
    void set_xf_border(std::size_t) override {}
    void set_xf_protection(std::size_t) override {}
    void set_xf_style_xf(std::size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(orcus::spreadsheet::hor_alignment_t) override {}
    void set_xf_vertical_alignment(orcus::spreadsheet::ver_alignment_t) override {}
    // Style formats are only counted, so isDate knows only the formats committed through
    // commit_cell_xf.
    std::size_t commit_cell_style_xf() override { return m_styleXfs++; }
    std::size_t commit_dxf() override { return m_dxfs++; }
    void set_cell_style_count(std::size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(std::size_t) override {}
    void set_cell_style_builtin(std::size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    std::size_t commit_cell_style() override { return m_cellStyles++; }

private:
    // Number formats by the identifier cell formats refer to them with.
    std::unordered_map<std::size_t, bool> m_dateFormats;
    std::vector<std::size_t> m_xfNumberFormats; // by cell format
    // The pending number format identifier, kept between its setter and commit_number_format.
    std::size_t m_identifier = 0;
    std::string m_code;
    // The pending identifier of the cell format being built. It returns to 0 after each
    // commit_cell_xf.
    std::size_t m_xfNumberFormat = 0;
    // The count of number formats committed so far, which is also the value commit_number_format
    // returns.
    std::size_t m_numberFormats = 0;
    // Running counters for the other style parts. Each is used only as its commit's return value.
    std::size_t m_fonts = 0;
    std::size_t m_fills = 0;
    std::size_t m_borders = 0;
    std::size_t m_protections = 0;
    std::size_t m_styleXfs = 0;
    std::size_t m_dxfs = 0;
    std::size_t m_cellStyles = 0;
};
