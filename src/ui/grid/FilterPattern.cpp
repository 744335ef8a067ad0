#include "FilterPattern.h"

#include "text/TurkishCase.h"

#include <array>

namespace {

constexpr QChar kAnyRun = u'%';
constexpr QChar kAnyOne = u'_';

// The folds of the Latin blocks kept at hand: a pattern may look at every
// character of a million cells, and a call into the folding rules per
// character costs more than the whole rest of the walk.
constexpr char16_t kCachedFolds = 0x250;

const std::array<QChar, kCachedFolds> &cachedFolds()
{
    static const auto folds = [] {
        std::array<QChar, kCachedFolds> table{};
        for (char16_t c = 0; c < kCachedFolds; ++c)
            table[c] = TurkishCase::fold(QChar(c));
        return table;
    }();
    return folds;
}

inline QChar folded(QChar c, const std::array<QChar, kCachedFolds> &folds)
{
    return c.unicode() < kCachedFolds ? folds[c.unicode()] : TurkishCase::fold(c);
}

} // namespace

FilterPattern::FilterPattern(QStringView entry, Qt::CaseSensitivity sensitivity)
    : m_entry(sensitivity == Qt::CaseInsensitive ? TurkishCase::fold(entry) : entry.toString())
    , m_sensitivity(sensitivity)
    , m_isPattern(entry.contains(kAnyRun) || entry.contains(kAnyOne))
{
}

bool FilterPattern::matches(QStringView text) const
{
    if (m_isPattern)
        return matchesPattern(text);
    if (m_sensitivity == Qt::CaseInsensitive)
        return TurkishCase::matches(text, m_entry, false);
    return text == m_entry;
}

// Walks text and pattern together; on a mismatch after a "%", that "%" takes
// one more character and matching resumes behind it. Only the last "%" needs
// revisiting, so the walk is linear in practice and never recursive.
bool FilterPattern::matchesPattern(QStringView text) const
{
    const QStringView pattern = m_entry;
    const bool ignoreCase = m_sensitivity == Qt::CaseInsensitive;
    const auto &folds = cachedFolds();
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype starPattern = -1;
    qsizetype starText = 0;
    while (t < text.size()) {
        const QChar c = ignoreCase ? folded(text[t], folds) : text[t];
        if (p < pattern.size() && pattern[p] == kAnyRun) {
            starPattern = ++p;
            starText = t;
        } else if (p < pattern.size() && (pattern[p] == kAnyOne || pattern[p] == c)) {
            ++p;
            ++t;
        } else if (starPattern >= 0) {
            p = starPattern;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == kAnyRun)
        ++p;
    return p == pattern.size();
}
