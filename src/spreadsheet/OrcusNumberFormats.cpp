/*
 * Decides which cell formats show dates, using the number formats and cell formats that orcus
 * commits while it reads a workbook's styles. Each commit stores what its setters gathered and
 * clears them for the next one.
 */
#include "OrcusNumberFormats.h"

#include <cctype>

// A cell format that was never committed is not a date. A code the workbook wrote down decides
// first, so a redefined built-in number is judged by its code. Otherwise a built-in number such as
// 14 counts as a date.
bool OrcusNumberFormats::isDate(std::size_t cellFormat) const
{
    if (cellFormat >= m_xfNumberFormats.size())
        return false;
    const std::size_t identifier = m_xfNumberFormats[cellFormat];
    const auto found = m_dateFormats.find(identifier);
    return found != m_dateFormats.end() ? found->second : isBuiltInDate(identifier);
}

bool OrcusNumberFormats::isBuiltInDate(std::size_t identifier)
{
    // The formats Excel numbers without writing their codes down.
    return (identifier >= 14 && identifier <= 22) || (identifier >= 27 && identifier <= 36)
           || (identifier >= 45 && identifier <= 47) || (identifier >= 50 && identifier <= 58);
}

bool OrcusNumberFormats::isDateCode(std::string_view code)
{
    bool quoted = false;
    int bracketDepth = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            // At the end of the code, this steps past the end and ends the loop.
            ++i; // the next character is shown as it is, or is a fill
        } else if (c == '[') {
            ++bracketDepth;
        } else if (c == ']') {
            bracketDepth = bracketDepth > 0 ? bracketDepth - 1 : 0;
        } else if (bracketDepth == 0) {
            // Only letters outside quotes and brackets count. "[Red]0.00", "General" and 0 "days"
            // are no dates, while dd.mm.yyyy is one.
            switch (std::tolower(static_cast<unsigned char>(c))) {
            case 'd':
            case 'm':
            case 'y':
            case 'h':
            case 's':
                return true;
            default:
                break;
            }
        }
    }
    return false;
}

std::size_t OrcusNumberFormats::commit_number_format()
{
    m_dateFormats[m_identifier] = isDateCode(m_code);
    m_identifier = 0;
    m_code.clear();
    return m_numberFormats++;
}

std::size_t OrcusNumberFormats::commit_cell_xf()
{
    m_xfNumberFormats.push_back(m_xfNumberFormat);
    // A cell format that never set its number format gets identifier 0, which is not a date.
    m_xfNumberFormat = 0;
    return m_xfNumberFormats.size() - 1;
}
