/*
 * Finds what report expressions refer to by walking their text once, character by character,
 * without building a tree. bracketedExpressions cuts a memo text into the contents of its
 * top-level [...] parts, scanText passes each one to scanExpression, and scanExpression records
 * fields, names and system variables into an ExpressionUses, which drops repeats. Quoted literals
 * are stepped over whole through literalEnd, so nothing inside them counts. addName sorts each
 * name into a system variable, an operator word (dropped) or a plain name.
 */
#include "ExpressionScanner.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Matched without regard to case by isSystemVariable; the '#' forms are entries of their own, so
// "Page" and "Page#" are both known.
const QStringList systemVariables{u"Date"_s, u"Time"_s, u"Page"_s, u"Page#"_s, u"TotalPages"_s,
                                  u"TotalPages#"_s, u"Line"_s, u"Line#"_s, u"CopyName#"_s};

// Compared with the lower-cased name, so "AND" or "Nil" are dropped as well.
const QStringList operatorWords{u"and"_s, u"or"_s, u"not"_s, u"xor"_s, u"div"_s, u"mod"_s,
                                u"shl"_s, u"shr"_s, u"in"_s, u"is"_s, u"nil"_s, u"true"_s, u"false"_s};

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

qsizetype skipBlanks(const QString &text, qsizetype at)
{
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at;
}

// The end of a literal quoted with `quote` starting at `at`; doubled quotes
// stand for the quote itself.
qsizetype literalEnd(const QString &text, qsizetype at, QChar quote)
{
    // Starts past the opening quote. For 'a''b' (indexes 0 to 5), the pair at 2 and 3 is stepped
    // over together, 'b' is passed, and the quote at 5 gives 6, one past the literal.
    qsizetype i = at + 1;
    while (i < text.size()) {
        if (text.at(i) == quote) {
            if (i + 1 < text.size() && text.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // An unclosed literal runs to the end of the text, which ends every caller's loop.
    return text.size();
}

void addName(ExpressionUses &uses, const QString &name)
{
    // System variables are checked first, so none of them is ever dropped as an operator word.
    if (ExpressionScanner::isSystemVariable(name))
        uses.addSystemVariable(name);
    else if (!operatorWords.contains(name.toLower()))
        uses.addName(name);
}

} // namespace

bool ExpressionScanner::isSystemVariable(const QString &name)
{
    return systemVariables.contains(name, Qt::CaseInsensitive);
}

QStringList ExpressionScanner::bracketedExpressions(const QString &text)
{
    QStringList expressions;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != u'[') {
            ++i;
            continue;
        }
        // j walks on from just inside the bracket; a single quote jumps over the whole literal, so
        // a ']' inside it does not close anything.
        int depth = 1;
        qsizetype j = i + 1;
        while (j < text.size() && depth > 0) {
            const QChar c = text.at(j);
            if (c == u'\'') {
                j = literalEnd(text, j, c);
                continue;
            }
            if (c == u'[')
                ++depth;
            else if (c == u']')
                --depth;
            ++j;
        }
        // Stopping here also leaves every later bracket in the text unread.
        if (depth > 0)
            break; // an unclosed bracket is printed as it stands
        // j is one past the closing bracket, so the contents run from i + 1 for j - i - 2
        // characters: "[a]" at 0 gives j = 3 and mid(1, 1) = "a". An empty "[]" yields an empty
        // string.
        expressions.append(text.mid(i + 1, j - i - 2));
        i = j;
    }
    return expressions;
}

ExpressionUses ExpressionScanner::scanText(const QString &text)
{
    ExpressionUses uses;
    for (const QString &expression : bracketedExpressions(text))
        uses.add(scanExpression(expression));
    return uses;
}

ExpressionUses ExpressionScanner::scanExpression(const QString &expression)
{
    // The \G anchors make each pattern match only at the offset passed, not further on. angleField
    // captures the dataset and the quoted field of <ds."FIELD">; angleName allows inner spaces and
    // a trailing '#'; bareField matches ."FIELD" after a name already read.
    static const QRegularExpression angleField(uR"re(\G<\s*([^<>"]+?)\s*\.\s*"([^"]*)"\s*>)re"_s);
    static const QRegularExpression angleName(uR"re(\G<([\p{L}_][\p{L}\p{N}_ ]*#?)>)re"_s);
    static const QRegularExpression bareField(uR"re(\G\s*\.\s*"([^"]*)")re"_s);

    ExpressionUses uses;
    const QString &text = expression;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        // Both quote kinds are literals here, so a name or field inside one is never a use.
        if (c == u'\'' || c == u'"') {
            i = literalEnd(text, i, c);
        } else if (c == u'<') {
            if (const QRegularExpressionMatch field = angleField.match(text, i); field.hasMatch()) {
                uses.addField({field.captured(1), field.captured(2)});
                i = field.capturedEnd();
            } else if (const QRegularExpressionMatch name = angleName.match(text, i); name.hasMatch()) {
                addName(uses, name.captured(1).trimmed());
                i = name.capturedEnd();
            } else {
                ++i; // a comparison
            }
        } else if (isNameStart(c)) {
            qsizetype end = i + 1;
            while (end < text.size() && isNamePart(text.at(end)))
                ++end;
            // A '#' right after a name joins it, so "Line#" is read as one name.
            if (end < text.size() && text.at(end) == u'#')
                ++end;
            const QString name = text.mid(i, end - i);
            const qsizetype next = skipBlanks(text, end);
            // bareField is tried at end, before blanks are skipped, because its pattern skips them
            // itself; so ds ."F" also counts as a field.
            if (const QRegularExpressionMatch field = bareField.match(text, end); field.hasMatch()) {
                uses.addField({name, field.captured(1)});
                end = field.capturedEnd();
            } else if (next < text.size() && text.at(next) == u'(') {
                // a function call: its name is not a use
            } else if (next < text.size() && text.at(next) == u'.') {
                addName(uses, name); // an object or dataset with a member
                // The member after the dot is read past without being recorded.
                end = next + 1;
                while (end < text.size() && isNamePart(text.at(end)))
                    ++end;
            } else {
                addName(uses, name);
            }
            i = end;
        } else if (c.isDigit() || c == u'$') {
            ++i;
            while (i < text.size() && (text.at(i).isLetterOrNumber() || text.at(i) == u'.'))
                ++i;
        } else {
            ++i;
        }
    }
    return uses;
}
