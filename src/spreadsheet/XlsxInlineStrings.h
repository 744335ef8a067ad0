#pragma once

#include <string>

class SheetCells;

// Text kept in the cells of an .xlsx sheet itself (t="inlineStr") instead
// of the shared string table. liborcus 0.17 passes such cells over, yet
// writers that stream large sheets (libxlsxwriter in its constant-memory
// mode, which our own export uses) write every text that way; this reads
// them from the first sheet into `cells`. Throws std::exception when the
// package cannot be read.
namespace XlsxInlineStrings {

void addTo(const std::string &path, SheetCells &cells);

} // namespace XlsxInlineStrings
