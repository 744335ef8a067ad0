#include "DataGridTurkishOrder.h"

#include "text/TurkishCase.h"

#include <array>

namespace DataGridTurkishOrder {

namespace {

constexpr char16_t kTableSize = 0x250;
// q, w and x are no Turkish letters but keep their Latin places.
constexpr QStringView kAlphabet = u"abcçdefgğhıijklmnoöpqrsştuüvwxyz";
// Letters sort above every other character of the table.
constexpr int kLetterBase = 0x10000;

// A primary weight for every character of the Latin blocks, after folding.
std::array<int, kTableSize> makeWeights()
{
    std::array<int, kTableSize> weights{};
    for (char16_t c = 0; c < kTableSize; ++c) {
        const QChar folded = TurkishCase::fold(QChar(c));
        qsizetype position = kAlphabet.indexOf(folded);
        if (position < 0 && folded.decompositionTag() == QChar::Canonical)
            position = kAlphabet.indexOf(folded.decomposition().at(0));
        weights[c] = position >= 0 ? kLetterBase + int(position) : int(folded.unicode());
    }
    return weights;
}

const std::array<int, kTableSize> &weights()
{
    static const std::array<int, kTableSize> table = makeWeights();
    return table;
}

// Characters beyond the Latin blocks follow every Latin letter, in code order.
inline int weight(QChar c, const std::array<int, kTableSize> &table)
{
    return c.unicode() < kTableSize ? table[c.unicode()] : kLetterBase * 2 + c.unicode();
}

} // namespace

int compare(QStringView a, QStringView b)
{
    const auto &table = weights();
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int left = weight(a[i], table);
        const int right = weight(b[i], table);
        if (left != right)
            return left < right ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

} // namespace DataGridTurkishOrder
