/*
 * Keeps an INI text as a list of lines, each with its own line break, so that toString joins them
 * back unchanged. findSection finds the first header matching by name and ends its range at the
 * next header. findKey searches only inside that range, and value and setValue build on both.
 * setValue edits or inserts a single line. Lines it adds use the first line break found in the
 * text, or the platform's when there is none.
 */
#include "settings/IniText.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

QString withoutLineBreak(const QString &line)
{
    QStringView content(line);
    if (content.endsWith(u'\n'))
        content.chop(1);
    if (content.endsWith(u'\r'))
        content.chop(1);
    return content.toString();
}

QString lineBreakOf(const QString &line)
{
    if (line.endsWith(u"\r\n"_s))
        return u"\r\n"_s;
    if (line.endsWith(u'\n'))
        return u"\n"_s;
    return {};
}

std::optional<QString> sectionNameOf(const QString &line)
{
    const QString content = withoutLineBreak(line).trimmed();
    // The name is what lies between '[' and the first ']'; text after the ']' is ignored, so
    // "[DB_YOL] ; x" names DB_YOL.
    const qsizetype close = content.indexOf(u']');
    if (!content.startsWith(u'[') || close < 0)
        return std::nullopt;
    return content.mid(1, close - 1).trimmed();
}

bool isKeyLine(const QString &content)
{
    // Comment lines starting with ';' and bracketed lines are never keys, even when they contain
    // '='.
    return content.contains(u'=') && !content.trimmed().startsWith(u';') && !sectionNameOf(content);
}

QString keyOf(const QString &content)
{
    return content.left(content.indexOf(u'=')).trimmed();
}

QString valueOf(const QString &content)
{
    QString value = content.mid(content.indexOf(u'=') + 1).trimmed();
    // Only a matching pair is stripped: a value opening with a single quote and closing with a
    // double quote keeps both, and a lone quote is too short to strip.
    const bool quoted = value.size() >= 2 && value.front() == value.back()
                        && (value.front() == u'"' || value.front() == u'\'');
    if (quoted)
        value = value.mid(1, value.size() - 2);
    return value;
}

bool sameName(const QString &a, const QString &b)
{
    // Invariant case folding, as the file system and the profile functions
    // use it: "VERI TABANI YOL" must match "Veri Tabani Yol", which Turkish
    // rules (I ↔ ı) would not allow.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

void requireReadableName(const QString &section, const QString &key)
{
    // Names are trimmed on read, so a stored name with outer blanks could never be found again,
    // and is refused here.
    if (section.isEmpty() || section != section.trimmed() || section.contains(u']') || hasLineBreak(section))
        throw std::invalid_argument("INI section name cannot be stored: " + section.toStdString());
    if (key.isEmpty() || key != key.trimmed() || key.contains(u'=') || key.startsWith(u'[')
        || key.startsWith(u';') || hasLineBreak(key))
        throw std::invalid_argument("INI key name cannot be stored: " + key.toStdString());
}

QString nativeLineBreak()
{
#ifdef Q_OS_WIN
    return u"\r\n"_s;
#else
    return u"\n"_s;
#endif
}

} // namespace

IniText::IniText(const QString &text)
{
    qsizetype start = 0;
    // Lines are cut after each '\n', so a '\r' stays with its line and a last line without a break
    // is kept as it is.
    while (start < text.size()) {
        const qsizetype newline = text.indexOf(u'\n', start);
        const qsizetype end = newline < 0 ? text.size() : newline + 1;
        m_lines.append(text.mid(start, end - start));
        start = end;
    }
    // The first line that ends in a break sets the style for added lines: a file of "\r\n" lines
    // gets "\r\n" lines.
    for (const QString &line : std::as_const(m_lines)) {
        m_lineBreak = lineBreakOf(line);
        if (!m_lineBreak.isEmpty())
            break;
    }
    if (m_lineBreak.isEmpty())
        m_lineBreak = nativeLineBreak();
}

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    const SectionRange range = findSection(section);
    if (range.header < 0)
        return std::nullopt;
    const qsizetype line = findKey(range, key);
    if (line < 0)
        return std::nullopt;
    return valueOf(withoutLineBreak(m_lines.at(line)));
}

void IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    requireReadableName(section, key);
    QString storedValue = value;
    // "\r\n" is replaced first so that it becomes one blank rather than two.
    storedValue.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');

    const SectionRange range = findSection(section);
    if (range.header < 0) {
        // The last line may lack a break; one is added so the new header does not join it. For an
        // empty text the index is -1 and nothing is added.
        ensureLineBreakAt(m_lines.size() - 1);
        m_lines.append(u'[' + section + u']' + m_lineBreak);
        m_lines.append(key + u'=' + storedValue + m_lineBreak);
        return;
    }

    const qsizetype keyLine = findKey(range, key);
    if (keyLine >= 0) {
        const QString &line = m_lines.at(keyLine);
        // The key keeps its spelling from the file and the line keeps its own break; only the text
        // after '=' changes, and blanks around the key are dropped.
        m_lines[keyLine] = keyOf(withoutLineBreak(line)) + u'=' + storedValue + lineBreakOf(line);
        return;
    }

    // After the section's last non-blank line, so that blank lines that
    // separate it from the next section stay where they are.
    qsizetype last = range.header;
    // Example: with the header at 0, "a=1" at 1, a blank line at 2 and the next header at 3, last
    // becomes 1 and the new key goes in at 2, ahead of the blank.
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (!withoutLineBreak(m_lines.at(i)).trimmed().isEmpty())
            last = i;
    }
    ensureLineBreakAt(last);
    m_lines.insert(last + 1, key + u'=' + storedValue + m_lineBreak);
}

QString IniText::toString() const
{
    return m_lines.join(QString());
}

IniText::SectionRange IniText::findSection(const QString &section) const
{
    SectionRange range;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QString> name = sectionNameOf(m_lines.at(i));
        if (!name)
            continue;
        // The first header after the match ends the range, so a later section with the same name
        // is never searched.
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(*name, section))
            range.header = i;
    }
    // A match in the last section runs to the end of the text; with no match, header stays -1.
    range.end = m_lines.size();
    return range;
}

qsizetype IniText::findKey(const SectionRange &range, const QString &key) const
{
    // Lines before the first header belong to no section and are never found, since the scan
    // starts after the header.
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const QString content = withoutLineBreak(m_lines.at(i));
        if (isKeyLine(content) && sameName(keyOf(content), key))
            return i;
    }
    return -1;
}

void IniText::ensureLineBreakAt(qsizetype index)
{
    // Index -1 arises only for an empty text and is skipped.
    if (index >= 0 && lineBreakOf(m_lines.at(index)).isEmpty())
        m_lines[index] += m_lineBreak;
}
