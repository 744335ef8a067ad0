/*
 * Builds one line for a text that overflowed its memo, naming band.object, the page when known,
 * and at most 60 characters of the collapsed text.
 */
#include "TextOverflow.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype quotedLength = 60;

} // namespace

QString TextOverflow::description() const
{
    QString quoted = text.simplified();
    if (quoted.size() > quotedLength)
        quoted = quoted.left(quotedLength) + u'…';
    const QString where = u"%1.%2"_s.arg(band, object);
    if (page > 0)
        return u"Sayfa %1, %2: \"%3\" kutusuna sığmıyor."_s.arg(page).arg(where, quoted);
    return u"%1: \"%2\" kutusuna sığmıyor."_s.arg(where, quoted);
}
