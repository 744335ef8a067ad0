#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

// The typed cells of one sheet as a parser hands them over, kept compact
// (16 bytes a cell) and turned into text only when asked. Whether a number
// is a date is decided when it is read, by its cell format, because a
// workbook may name its formats after the cells that use them.
class SheetCells
{
public:
    struct Cell
    {
        enum class Kind : std::uint8_t { Empty, Text, Number, DateTime, Boolean };
        double number = 0;        // Number, Boolean; DateTime as a serial day
        std::uint32_t string = 0; // Text
        std::uint16_t format = 0; // the cell format a Number is shown with
        Kind kind = Kind::Empty;
    };

    // The last row and column that hold a value, from 1.
    int rowCount() const { return m_lastRow; }
    int columnCount() const { return m_lastColumn; }

    // Strings shared by many cells; `add` returns the index of an equal
    // string already held.
    std::uint32_t appendString(const QString &text);
    std::uint32_t addString(const QString &text);
    QString string(std::uint32_t index) const;

    // Rows and columns from 0.
    void setText(int row, int column, std::uint32_t stringIndex);
    void setNumber(int row, int column, double value);
    void setBoolean(int row, int column, bool value);
    void setDateTime(int row, int column, double serial);
    void setFormat(int row, int column, std::size_t cellFormat);

    // Rows and columns from 1, as SheetReader counts them.
    const Cell *cell(int row, int column) const;

    QDate origin() const { return m_origin; }
    void setOrigin(const QDate &origin) { m_origin = origin; }

private:
    Cell &at(int row, int column);
    Cell &valueAt(int row, int column); // at(), counted as holding a value

    std::vector<std::vector<Cell>> m_rows;
    int m_lastRow = 0;
    int m_lastColumn = 0;
    std::vector<QString> m_strings;
    QHash<QString, std::uint32_t> m_stringIndex;
    QDate m_origin{1899, 12, 30};
};
