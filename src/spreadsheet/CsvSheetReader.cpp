/*
 * Reads a comma-separated file into rows of text held in memory. All parsing runs once, in the
 * constructor. The bytes are checked and decoded, the separator is picked from the first line, and
 * a single pass splits the text into fields and rows. cellText then answers by 1-based row and
 * column. It returns an empty string for any position outside the parsed rows or past a row's last
 * field.
 */
#include "CsvSheetReader.h"

#include "SheetReadError.h"
#include "text/Windows1254.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

CsvSheetReader::CsvSheetReader(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw SheetReadError(fileName, file.exists() ? u"dosya açılamadı"_s : u"dosya bulunamadı"_s);
    parse(file.readAll(), fileName);
}

CsvSheetReader::CsvSheetReader(const QByteArray &content, const QString &fileName)
{
    parse(content, fileName);
}

QString CsvSheetReader::cellText(int row, int column) const
{
    if (row < 1 || row > m_rows.size())
        return {};
    const QStringList &fields = m_rows.at(row - 1);
    return column >= 1 && column <= fields.size() ? fields.at(column - 1) : QString();
}

// A UTF-8 byte-order mark is stripped and trusted. Without one, the whole text is decoded as
// UTF-8, and any invalid sequence sends it to Windows-1254 instead.
QString CsvSheetReader::decode(const QByteArray &content)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (content.startsWith(bom))
        return QString::fromUtf8(content.mid(bom.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(content);
    return utf8.hasError() ? Windows1254::decode(content) : text;
}

// Counts each candidate outside quotes on the first line only, stopping at the first unquoted line
// break. Only a strictly higher count replaces the current best. So "a,b;c,d" gives a comma (two
// against one), and a line with no candidate gives ";".
QChar CsvSheetReader::detectSeparator(QStringView text)
{
    static constexpr std::array<char16_t, 3> candidates{u';', u',', u'\t'};
    std::array<int, 3> counts{};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted)
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i] ? 1 : 0;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return QChar(candidates[best]);
}

void CsvSheetReader::parse(const QByteArray &content, const QString &fileName)
{
    if (content.isEmpty())
        throw SheetReadError(fileName, SheetReadError::empty());
    // A NUL byte does not occur in text, so content holding one is taken for a binary workbook.
    if (content.contains('\0'))
        throw SheetReadError(fileName, SheetReadError::notWorkbook());
    const QString text = decode(content);
    m_separator = detectSeparator(text);

    QStringList fields;
    QString field;
    bool quoted = false;
    bool rowHasText = false;
    const auto endField = [&] {
        rowHasText = rowHasText || !field.isEmpty();
        fields.append(field);
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        m_columns = std::max(m_columns, int(fields.size()));
        m_rows.append(fields);
        fields.clear();
    };
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        // A quote may open quoting anywhere in a field, not only at its start. Inside quotes, a
        // doubled quote adds one quote and a single quote ends quoting. For a;"b;""c""" the fields
        // are a and b;"c".
        if (quoted) {
            if (c != u'"')
                field.append(c);
            else if (i + 1 < length && text.at(i + 1) == u'"')
                field.append(text.at(++i));
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == m_separator) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            // CRLF ends one row, not two, and a lone CR or LF also ends a row.
            if (c == u'\r' && i + 1 < length && text.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            field.append(c);
        }
    }
    // Keeps a last line that has no line break after it.
    if (!field.isEmpty() || !fields.isEmpty())
        endRow();
    // A file whose every field is empty, such as one holding only separators and line breaks,
    // counts as empty.
    if (!rowHasText)
        throw SheetReadError(fileName, SheetReadError::empty());
    // Blank lines at the end are no rows of the sheet.
    const auto isBlank = [](const QStringList &row) {
        return std::all_of(row.cbegin(), row.cend(), [](const QString &text) { return text.isEmpty(); });
    };
    // The loop stops before m_rows runs out, since rowHasText proves that some row holds text.
    // m_columns still counts the widths of the rows removed here.
    while (isBlank(m_rows.constLast()))
        m_rows.removeLast();
}
