/*
 * Turns SQL written with :NAME parameters into the ?-form in one left-to-right scan. At each
 * position skipQuoted first tries to jump over a string literal, quoted identifier, comment or
 * Q-literal and copies it unchanged, so a colon inside any of them is never taken as a parameter.
 * Outside those, ':' followed by a name start becomes '?' and its upper-cased name is appended to
 * names. For example "WHERE A = :id AND B = :Id" gives two '?' and the names ID, ID.
 */
#include "ParamSql.h"

namespace fb {

namespace {

// A name must begin with a letter or underscore, so ":1" or ": x" stays literal text.
bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// Later characters may also be digits or '$'; a name ends at the first other character.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Index just past the end of the literal, identifier or comment starting at
// `i`, or `i` when nothing of the kind starts there.
qsizetype skipQuoted(const QString &sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        // A doubled quote inside reads as closing and reopening: same result.
        const qsizetype close = sql.indexOf(c, i + 1);
        return close < 0 ? n : close + 1;
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
        const qsizetype eol = sql.indexOf(QLatin1Char('\n'), i + 2);
        return eol < 0 ? n : eol + 1;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
        const qsizetype close = sql.indexOf(QLatin1String("*/"), i + 2);
        return close < 0 ? n : close + 2;
    }
    // Q'{...}' style literal: the delimiter after the quote closes it (brackets pair up).
    if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && i + 2 < n
        && sql.at(i + 1) == QLatin1Char('\'') && (i == 0 || !isNameChar(sql.at(i - 1)))) {
        // Reached only when q/Q is not preceded by a name character. An opening bracket is mapped
        // to its closing partner; any other character closes itself.
        QChar delimiter = sql.at(i + 2);
        switch (delimiter.unicode()) {
        case '(': delimiter = QLatin1Char(')'); break;
        case '[': delimiter = QLatin1Char(']'); break;
        case '{': delimiter = QLatin1Char('}'); break;
        case '<': delimiter = QLatin1Char('>'); break;
        default: break;
        }
        // The literal ends at the delimiter followed by a quote; with no such pair the rest of the
        // text counts as the literal.
        for (qsizetype j = i + 3; j + 1 < n; ++j) {
            if (sql.at(j) == delimiter && sql.at(j + 1) == QLatin1Char('\''))
                return j + 2;
        }
        return n;
    }
    // Returning i tells parse to handle the character itself.
    return i;
}

} // namespace

ParamSql ParamSql::parse(const QString &sql)
{
    ParamSql result;
    result.positionalSql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype skipped = skipQuoted(sql, i);
        if (skipped > i) {
            result.positionalSql.append(QStringView(sql).mid(i, skipped - i));
            i = skipped;
            continue;
        }
        const QChar c = sql.at(i);
        // A doubled colon is copied whole so that its second colon cannot start a parameter.
        if (c == QLatin1Char(':') && i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
            result.positionalSql.append(QLatin1String("::"));
            i += 2;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && isNameStart(sql.at(i + 1))) {
            qsizetype end = i + 1;
            while (end < n && isNameChar(sql.at(end)))
                ++end;
            result.names.append(sql.mid(i + 1, end - i - 1).toUpper());
            result.positionalSql.append(QLatin1Char('?'));
            i = end;
            continue;
        }
        result.positionalSql.append(c);
        ++i;
    }
    return result;
}

} // namespace fb
