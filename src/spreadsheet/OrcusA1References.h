#pragma once

#include <orcus/spreadsheet/import_interface.hpp>

// Cell references in the A1 form of Excel workbooks ("B7", "$A$1:C3"), as
// orcus asks them resolved for the cells of a sheet. Sheet names are not
// expected where it asks.
class OrcusA1References : public orcus::spreadsheet::iface::import_reference_resolver
{
public:
    orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override;
    orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override;
};
