#include "DataGridTurkishOrder.h"

#include "text/Windows1254.h"

#include <QList>

#include <array>
#include <utility>

namespace DataGridTurkishOrder {

namespace {

// Up to "™" (U+2122), the last character of the code page.
constexpr char16_t kTableSize = 0x2200;
constexpr int kLetterBase = 0x10000;
constexpr int kAfterLetters = 0x20000;
constexpr int kOutsideCodePage = 0x30000;

// Each string is one letter of the collation: every character in it has
// the same weight.
const QList<QStringView> &letters()
{
    static const QList<QStringView> table = {
        u"aåàâáãæAÅÀÂÁÃÆ", u"bB", u"cC", u"çÇ", u"dD", u"eéêëèEÉÊËÈ", u"fF", u"gG", u"ğĞ", u"hH",
        u"ıïîíìIÍÎÏÌ", u"iİ", u"jJ", u"kK", u"lL", u"mM", u"nñNÑ", u"oóòôõOÓÔÒÕ", u"öÖ", u"pP",
        u"qQ", u"rR", u"sSß", u"şŞ", u"tT", u"uûùúUÚÛÙ", u"üÜ", u"vV", u"wW", u"xX", u"yÿY", u"zZ",
    };
    return table;
}

int weightOfByte(unsigned char byte, QChar character)
{
    for (qsizetype letter = 0; letter < letters().size(); ++letter) {
        if (letters()[letter].contains(character))
            return kLetterBase + int(letter);
    }
    return byte <= '@' ? int(byte) : kAfterLetters + int(byte);
}

std::array<int, kTableSize> makeWeights()
{
    std::array<int, kTableSize> weights{};
    for (char16_t c = 0; c < kTableSize; ++c)
        weights[c] = kOutsideCodePage + int(c);
    for (int byte = 0; byte < 256; ++byte) {
        const QString decoded = Windows1254::decode(QByteArray(1, char(byte)));
        // The bytes the code page leaves unused decode beyond the table.
        if (decoded.size() != 1 || decoded[0].unicode() >= kTableSize)
            continue;
        weights[decoded[0].unicode()] = weightOfByte(static_cast<unsigned char>(byte), decoded[0]);
    }
    return weights;
}

const std::array<int, kTableSize> &weights()
{
    static const std::array<int, kTableSize> table = makeWeights();
    return table;
}

inline int weight(QChar c, const std::array<int, kTableSize> &table)
{
    return c.unicode() < kTableSize ? table[c.unicode()] : kOutsideCodePage + c.unicode();
}

// The weights of a text one by one; "ä" weighs as "ae" and "ß" as "ss", as
// the collation expands them.
class Weights
{
public:
    explicit Weights(QStringView text)
        : m_text(text)
    {
        // Trailing blanks count for nothing, as in the database.
        while (!m_text.isEmpty() && m_text.back() == u' ')
            m_text.chop(1);
    }

    bool atEnd() const { return m_pending < 0 && m_next >= m_text.size(); }

    int next(const std::array<int, kTableSize> &table)
    {
        if (m_pending >= 0)
            return std::exchange(m_pending, -1);
        const QChar c = m_text[m_next++];
        switch (c.unicode()) {
        case u'ä':
        case u'Ä':
            m_pending = table[u'e'];
            return table[u'a'];
        case u'ß':
            m_pending = table[u's'];
            return table[u's'];
        default:
            return weight(c, table);
        }
    }

private:
    QStringView m_text;
    qsizetype m_next = 0;
    int m_pending = -1;
};

} // namespace

int compare(QStringView a, QStringView b)
{
    const auto &table = weights();
    Weights left(a);
    Weights right(b);
    while (!left.atEnd() && !right.atEnd()) {
        const int leftWeight = left.next(table);
        const int rightWeight = right.next(table);
        if (leftWeight != rightWeight)
            return leftWeight < rightWeight ? -1 : 1;
    }
    if (left.atEnd() != right.atEnd())
        return left.atEnd() ? -1 : 1;
    return 0;
}

} // namespace DataGridTurkishOrder
