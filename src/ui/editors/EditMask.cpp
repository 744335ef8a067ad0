/*
 * Turns a mask pattern into the mask string QLineEdit takes, and records for each character the
 * line edit shows whether it is a literal and whether it must be typed. fromPattern builds both in
 * one pass. isBlank, isComplete and storedText then read QLineEdit::displayText() position by
 * position against that list, so the list must stay aligned with the displayed characters.
 */
#include "EditMask.h"

#include "settings/RegionalFormat.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Translation
{
    QChar qtLetter;
    bool required;
};

// The mask's letter for a typed position and Qt's letter for the same position.
std::optional<Translation> typedPosition(QChar maskLetter)
{
    // Lowercase letters and '9' are optional and the rest are required. '0' and '9' swap because
    // Qt reads them the other way round, and '#' is never required.
    switch (maskLetter.unicode()) {
    case u'L': return Translation{u'A', true};
    case u'l': return Translation{u'a', false};
    case u'A': return Translation{u'N', true};
    case u'a': return Translation{u'n', false};
    case u'C': return Translation{u'X', true};
    case u'c': return Translation{u'x', false};
    case u'0': return Translation{u'9', true};
    case u'9': return Translation{u'0', false};
    case u'#': return Translation{u'#', false};
    default: return std::nullopt;
    }
}

} // namespace

EditMask EditMask::fromPattern(QStringView mask)
{
    const QList<QStringView> parts = mask.split(u';');
    const QStringView pattern = parts.value(0);

    EditMask result;
    // Only an exact "0", after trimming, drops literals from the stored text; any other second
    // part keeps them.
    if (parts.size() > 1)
        result.m_keepLiterals = parts.at(1).trimmed() != u"0";
    if (parts.size() > 2 && !parts.at(2).isEmpty())
        result.m_blank = parts.at(2).at(0);

    QString qtMask;
    const auto addLiteral = [&](QChar c) {
        // Every literal is quoted, so that letters Qt reads as positions stay text.
        qtMask += u'\\';
        qtMask += c;
        result.m_positions.append({true, false});
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A backslash as the last character has nothing to quote, so it falls through and becomes
        // a literal backslash.
        if (c == u'\\' && i + 1 < pattern.size()) {
            addLiteral(pattern.at(++i));
        } else if (c == u'!') {
            continue;
        } else if (c == u'<' && i + 1 < pattern.size() && pattern.at(i + 1) == u'>') {
            qtMask += u'!';
            ++i;
        } else if (c == u'>' || c == u'<') {
            qtMask += c;
        } else if (const auto position = typedPosition(c)) {
            qtMask += position->qtLetter;
            result.m_positions.append({false, position->required});
        } else if (c == u'_') {
            addLiteral(u' ');
        } else if (c == u'/') {
            addLiteral(RegionalFormat::dateSeparator);
        } else {
            addLiteral(c);
        }
    }
    // The blank character follows the last ';'. For example, "99.99" with blank '_' gives
    // "00\.00;_".
    result.m_inputMask = qtMask + u';' + result.m_blank;
    return result;
}

bool EditMask::isTyped(QStringView displayText, int position) const
{
    return position < displayText.size() && displayText.at(position) != m_blank
           && displayText.at(position) != u' ';
}

bool EditMask::isBlank(QStringView displayText) const
{
    for (int i = 0; i < m_positions.size(); ++i) {
        if (!m_positions.at(i).literal && isTyped(displayText, i))
            return false;
    }
    return true;
}

bool EditMask::isComplete(QStringView displayText) const
{
    for (int i = 0; i < m_positions.size(); ++i) {
        if (m_positions.at(i).required && !isTyped(displayText, i))
            return false;
    }
    return true;
}

QString EditMask::storedText(QStringView displayText) const
{
    QString text;
    for (int i = 0; i < m_positions.size() && i < displayText.size(); ++i) {
        const Position &position = m_positions.at(i);
        // For "\(000\)000;0;_" and display "(212)555", only the six digits are stored, as
        // "212555"; with ";1" the parentheses are kept too.
        if (position.literal ? m_keepLiterals : isTyped(displayText, i))
            text += displayText.at(i);
    }
    return text;
}
