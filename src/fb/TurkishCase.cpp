#include "TurkishCase.h"

namespace fb::TurkishCase {

QChar fold(QChar c)
{
    switch (c.unicode()) {
    case u'I': return QChar(u'ı');
    case u'İ': return QChar(u'i');
    default: return QChar(QChar::toLower(c.unicode()));
    }
}

QString fold(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (const QChar c : text)
        *out++ = fold(c);
    return folded;
}

bool matches(QStringView text, QStringView foldedKey, bool prefix)
{
    // With prefix the text may be longer than the key; otherwise the lengths must be equal.
    if (prefix ? text.size() < foldedKey.size() : text.size() != foldedKey.size())
        return false;
    for (qsizetype i = 0; i < foldedKey.size(); ++i) {
        if (fold(text[i]) != foldedKey[i])
            return false;
    }
    return true;
}

} // namespace fb::TurkishCase
