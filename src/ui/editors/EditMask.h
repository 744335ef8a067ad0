#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

// An edit mask such as "!\(999\)000-0000;1;_" (pattern, "1" to
// store the literal characters with the value or "0" not to, blank
// character) in the form QLineEdit takes. In the pattern "0" is a required
// digit and "9" an optional one, the reverse of Qt's letters; "L"/"l"
// letters, "A"/"a" letters or digits, "C"/"c" any character, "#" digit or
// sign, ">"/"<"/"<>" case, "\" quotes the next character and "_" stands
// for a blank. "!" only moves unfilled optional positions to the front and
// has no counterpart here.
class EditMask
{
public:
    static EditMask fromPattern(QStringView mask);

    QString inputMask() const { return m_inputMask; }

    // What the user typed, read from QLineEdit::displayText().
    bool isBlank(QStringView displayText) const;    // nothing typed at all
    bool isComplete(QStringView displayText) const; // every required position typed
    QString storedText(QStringView displayText) const;

private:
    struct Position
    {
        bool literal = false;
        bool required = false;
    };
    bool isTyped(QStringView displayText, int position) const;

    QList<Position> m_positions;
    QString m_inputMask;
    QChar m_blank = u'_';
    bool m_keepLiterals = true;
};
