/*
 * Steps and compares document counters one character at a time. kindOf sorts characters into
 * digits, capitals and the rest. isFisNoBeyond uses those kinds to check that two counters share
 * one pattern before ordering them.
 */
#include "FisNoIncrement.h"

namespace {

enum class Kind { Digit, Capital, Passed };

Kind kindOf(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return Kind::Digit;
    if (c >= u'A' && c <= u'Z')
        return Kind::Capital;
    return Kind::Passed;
}

} // namespace

QString incrementFisNo(const QString &number)
{
    QString next = number;
    // "A9Z": Z wraps to A and carries, 9 wraps to 0 and carries, A steps to B and stops, giving
    // "B0A".
    for (qsizetype i = next.size() - 1; i >= 0; --i) {
        const char16_t c = next.at(i).unicode();
        if (c == u'9') {
            next[i] = u'0';
        } else if (c >= u'0' && c <= u'8') {
            next[i] = QChar(c + 1);
            break;
        } else if (c == u'Z') {
            next[i] = u'A';
        } else if (c >= u'A' && c <= u'Y') {
            next[i] = QChar(c + 1);
            break;
        }
    }
    return next;
}

bool isFisNoBeyond(const QString &candidate, const QString &stored)
{
    if (candidate.size() != stored.size())
        return false;
    bool beyond = false;
    bool decided = false;
    for (qsizetype i = 0; i < candidate.size(); ++i) {
        const char16_t c = candidate.at(i).unicode();
        const char16_t s = stored.at(i).unicode();
        const Kind kind = kindOf(c);
        // A differing passed-over character, or different kinds at a position, means the patterns
        // differ.
        if (kind != kindOf(s) || (kind == Kind::Passed && c != s))
            return false;
        // Only the first differing counting position decides. "AB-12" against "AB-09" is beyond at
        // '1' > '0'. Equal texts give false.
        if (!decided && kind != Kind::Passed && c != s) {
            beyond = c > s;
            decided = true;
        }
    }
    return beyond;
}
