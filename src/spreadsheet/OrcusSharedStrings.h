#pragma once

#include <orcus/spreadsheet/import_interface.hpp>

#include <QString>

class SheetCells;

// The workbook's string table, kept in SheetCells so that cells refer to
// their text by index. Rich-text runs are joined: the import wants the
// text, not its fonts.
class OrcusSharedStrings : public orcus::spreadsheet::iface::import_shared_strings
{
public:
    explicit OrcusSharedStrings(SheetCells &cells);

    std::size_t append(std::string_view s) override;
    std::size_t add(std::string_view s) override;
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                                orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {}
    void append_segment(std::string_view s) override;
    std::size_t commit_segments() override;

private:
    SheetCells &m_cells;
    QString m_segments;
};
