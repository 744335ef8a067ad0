#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The text of a private-profile INI file, read and changed the way the
// Windows profile functions do it: bracketed section lines, "key=value"
// lines, names compared without regard to case, values trimmed of blanks
// and of one pair of surrounding quotes. Lines that are neither (comments,
// junk) are ignored when reading and kept byte for byte when writing.
class IniText
{
public:
    explicit IniText(const QString &text = {});

    // The value of the first matching key in the first matching section.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Replaces the key's line in place, or adds the key at the end of its
    // section, or adds the section at the end of the text. Section and key
    // are the program's own names: an empty one, or one that could not be
    // read back (brackets, "=", line breaks, outer blanks), throws
    // std::invalid_argument. Line breaks in the value become blanks so that
    // a typed value can never add lines of its own.
    void setValue(const QString &section, const QString &key, const QString &value);

    QString toString() const;

private:
    struct SectionRange
    {
        qsizetype header = -1;
        qsizetype end = -1; // index of the next section line, or the line count
    };

    SectionRange findSection(const QString &section) const;
    qsizetype findKey(const SectionRange &range, const QString &key) const;
    void ensureLineBreakAt(qsizetype index);

    QStringList m_lines; // each line with its own line break, if it has one
    QString m_lineBreak;
};
