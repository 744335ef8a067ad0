#pragma once

#include <QString>
#include <QStringView>

// A filter-row entry compiled once and matched against many cell texts.
// An entry with "%" (any run of characters, none included) or "_" (exactly
// one character) is a pattern over the whole text, as SQL LIKE reads it;
// any other entry must equal the text. Ignoring case follows Turkish rules
// (I/ı, İ/i). Matching allocates nothing.
class FilterPattern
{
public:
    explicit FilterPattern(QStringView entry, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

    bool isPattern() const { return m_isPattern; }
    bool matches(QStringView text) const;

private:
    bool matchesPattern(QStringView text) const;

    QString m_entry; // folded when case is ignored
    Qt::CaseSensitivity m_sensitivity;
    bool m_isPattern;
};
