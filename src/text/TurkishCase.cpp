#include "TurkishCase.h"

#include <array>

namespace TurkishCase {

namespace {

// Folds of the Latin blocks, where nearly every letter a Turkish user types
// lies, looked up instead of asking the Unicode tables character by character.
constexpr char16_t TableSize = 0x250;

std::array<char16_t, TableSize> makeTable()
{
    std::array<char16_t, TableSize> table{};
    for (char16_t c = 0; c < TableSize; ++c)
        table[c] = char16_t(QChar::toLower(char32_t(c)));
    table[u'I'] = u'ı';
    table[u'İ'] = u'i';
    return table;
}

const std::array<char16_t, TableSize> &foldTable()
{
    // This function-local static is built on the first call and shared by every later fold,
    // matches and contains.
    static const std::array<char16_t, TableSize> table = makeTable();
    return table;
}

inline char16_t foldUnit(char16_t c, const std::array<char16_t, TableSize> &table)
{
    // Each UTF-16 unit is folded on its own. The result therefore has the same length as the
    // input, which matches() and contains() rely on when they index text and key side by side.
    return c < TableSize ? table[c] : char16_t(QChar::toLower(char32_t(c)));
}

} // namespace

QChar fold(QChar c)
{
    return QChar(foldUnit(c.unicode(), foldTable()));
}

QString fold(QStringView text)
{
    const auto &table = foldTable();
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (const QChar c : text)
        *out++ = QChar(foldUnit(c.unicode(), table));
    return folded;
}

bool matches(QStringView text, QStringView foldedKey, bool prefix)
{
    // With `prefix`, the text may be longer than the key, and only the first foldedKey.size()
    // units are compared. Without it, the lengths must be equal. An empty key matches any text as
    // a prefix.
    if (prefix ? text.size() < foldedKey.size() : text.size() != foldedKey.size())
        return false;
    const auto &table = foldTable();
    for (qsizetype i = 0; i < foldedKey.size(); ++i) {
        if (foldUnit(text[i].unicode(), table) != foldedKey[i].unicode())
            return false;
    }
    return true;
}

bool contains(QStringView text, QStringView foldedNeedle)
{
    // This goes negative when the needle is longer than the text. The loop then never runs and the
    // result is false. An empty needle is found in any text.
    const qsizetype last = text.size() - foldedNeedle.size();
    if (foldedNeedle.isEmpty())
        return true;
    const auto &table = foldTable();
    const char16_t first = foldedNeedle[0].unicode();
    // The first unit is checked before the rest. The slice is exactly as long as the needle's
    // tail, so the prefix test in matches() only compares. For example, the needle "rı" in "kırık"
    // (last = 3) is tested at starts 0 to 3 and found at 2.
    for (qsizetype start = 0; start <= last; ++start) {
        if (foldUnit(text[start].unicode(), table) == first
            && matches(text.sliced(start + 1, foldedNeedle.size() - 1), foldedNeedle.sliced(1), true))
            return true;
    }
    return false;
}

} // namespace TurkishCase
