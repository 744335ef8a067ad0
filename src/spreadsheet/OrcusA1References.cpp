/*
 * Turns A1-style text into zero-based row and column numbers on sheet 0. Anything else throws
 * orcus::invalid_arg_error.
 */
#include "OrcusA1References.h"

#include <orcus/exception.hpp>

#include <string>

namespace {

// Letters are read as base-26 digits, A=1 to Z=26 in either case, followed by the row digits, and
// a $ may stand before either part. "$AB$12" gives column 28 and row 12, returned as row 11 and
// column 27.
orcus::spreadsheet::src_address_t parseAddress(std::string_view text)
{
    std::size_t i = 0;
    const auto skipDollar = [&] {
        if (i < text.size() && text[i] == '$')
            ++i;
    };
    skipDollar();
    long column = 0;
    const std::size_t columnStart = i;
    for (; i < text.size() && ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z')); ++i)
        column = column * 26 + ((text[i] & ~0x20) - 'A' + 1);
    skipDollar();
    long row = 0;
    const std::size_t rowStart = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        row = row * 10 + (text[i] - '0');
    // Rejects a missing column or row, trailing text, and anything past column 16384 or row
    // 1048576.
    if (i == columnStart || i == rowStart || i != text.size() || column == 0 || row == 0 || column > 16384
        || row > 1048576)
        throw orcus::invalid_arg_error("not a cell address: " + std::string(text));
    return {0, orcus::spreadsheet::row_t(row - 1), orcus::spreadsheet::col_t(column - 1)};
}

} // namespace

orcus::spreadsheet::src_address_t OrcusA1References::resolve_address(std::string_view address)
{
    return parseAddress(address);
}

orcus::spreadsheet::src_range_t OrcusA1References::resolve_range(std::string_view range)
{
    // Text without a colon is a single cell, returned as a range from that cell to itself.
    const std::size_t colon = range.find(':');
    if (colon == std::string_view::npos) {
        const orcus::spreadsheet::src_address_t cell = parseAddress(range);
        return {cell, cell};
    }
    return {parseAddress(range.substr(0, colon)), parseAddress(range.substr(colon + 1))};
}
