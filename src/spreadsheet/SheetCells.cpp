/*
 * Stores cells in rows of vectors that grow on each write, and strings in a table where add reuses
 * entries through a hash. Setters take rows and columns from 0, while cell() reads them from 1.
 * Only the value setters widen the used area that rowCount and columnCount report; setFormat does
 * not.
 */
#include "SheetCells.h"

namespace {

// A sheet of Excel's own size; a parser claiming more is not trusted with
// memory.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

} // namespace

std::uint32_t SheetCells::appendString(const QString &text)
{
    m_strings.push_back(text);
    // Indices are positions in the table; appended strings are not entered in the hash, so add may
    // store an equal one again.
    return std::uint32_t(m_strings.size() - 1);
}

std::uint32_t SheetCells::addString(const QString &text)
{
    const auto found = m_stringIndex.constFind(text);
    if (found != m_stringIndex.constEnd())
        return found.value();
    const std::uint32_t index = appendString(text);
    m_stringIndex.insert(text, index);
    return index;
}

QString SheetCells::string(std::uint32_t index) const
{
    // An index outside the table yields an empty string.
    return index < m_strings.size() ? m_strings[index] : QString();
}

SheetCells::Cell &SheetCells::at(int row, int column)
{
    static Cell discarded;
    // Writes outside the bounds land in a static cell that is reset on each call, so they are
    // lost.
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) {
        discarded = Cell();
        return discarded;
    }
    if (row >= int(m_rows.size()))
        m_rows.resize(std::size_t(row) + 1);
    std::vector<Cell> &cells = m_rows[std::size_t(row)];
    // Each row is only as long as its last written column, so cell() bounds columns row by row.
    if (column >= int(cells.size()))
        cells.resize(std::size_t(column) + 1);
    return cells[std::size_t(column)];
}

SheetCells::Cell &SheetCells::valueAt(int row, int column)
{
    Cell &target = at(row, column);
    if (row < kMaxRows && column < kMaxColumns) {
        m_lastRow = std::max(m_lastRow, row + 1);
        m_lastColumn = std::max(m_lastColumn, column + 1);
    }
    return target;
}

void SheetCells::setText(int row, int column, std::uint32_t stringIndex)
{
    Cell &target = valueAt(row, column);
    target.kind = Cell::Kind::Text;
    target.string = stringIndex;
}

void SheetCells::setNumber(int row, int column, double value)
{
    Cell &target = valueAt(row, column);
    target.kind = Cell::Kind::Number;
    target.number = value;
}

void SheetCells::setBoolean(int row, int column, bool value)
{
    Cell &target = valueAt(row, column);
    target.kind = Cell::Kind::Boolean;
    target.number = value ? 1 : 0;
}

void SheetCells::setDateTime(int row, int column, double serial)
{
    Cell &target = valueAt(row, column);
    target.kind = Cell::Kind::DateTime;
    target.number = serial;
}

void SheetCells::setFormat(int row, int column, std::size_t cellFormat)
{
    // Formats beyond the 16 bits kept are far past any workbook's count.
    at(row, column).format = std::uint16_t(std::min<std::size_t>(cellFormat, 0xFFFF));
}

const SheetCells::Cell *SheetCells::cell(int row, int column) const
{
    // Row 1, column 1 is m_rows[0][0]; anything outside the stored rows gives null.
    if (row < 1 || row > int(m_rows.size()))
        return nullptr;
    const std::vector<Cell> &cells = m_rows[std::size_t(row - 1)];
    return column >= 1 && column <= int(cells.size()) ? &cells[std::size_t(column - 1)] : nullptr;
}
