/*
 * Stores the strings orcus reports in the SheetCells string table and returns each one's index.
 * append always adds, add reuses an equal string, and segments gather until commit_segments stores
 * them joined.
 */
#include "OrcusSharedStrings.h"

#include "SheetCells.h"

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

OrcusSharedStrings::OrcusSharedStrings(SheetCells &cells)
    : m_cells(cells)
{
}

std::size_t OrcusSharedStrings::append(std::string_view s)
{
    return m_cells.appendString(toQString(s));
}

std::size_t OrcusSharedStrings::add(std::string_view s)
{
    return m_cells.addString(toQString(s));
}

void OrcusSharedStrings::append_segment(std::string_view s)
{
    m_segments += toQString(s);
}

std::size_t OrcusSharedStrings::commit_segments()
{
    const std::size_t index = m_cells.appendString(m_segments);
    // Cleared so the next string's segments start empty.
    m_segments.clear();
    return index;
}
