/*
 * Splits an isql script in one pass over its characters: quoted runs are copied whole, comments
 * are dropped, and the text is cut at the current terminator. SET TERM statements change the
 * terminator and are not returned.
 */
#include "SqlScript.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Copies a quoted run starting at `pos` (opening quote included) to `out`; a
// doubled quote inside stands for the quote itself. Returns the index after it.
qsizetype copyQuoted(const QString &text, qsizetype pos, QString &out)
{
    const QChar quote = text.at(pos);
    out += quote;
    ++pos;
    while (pos < text.size()) {
        const QChar c = text.at(pos);
        out += c;
        ++pos;
        // A doubled quote stands for the quote itself, so 'it''s' is copied whole; a lone quote
        // ends the run. An unclosed quote runs to the end of the text.
        if (c == quote) {
            if (pos < text.size() && text.at(pos) == quote) {
                out += quote;
                ++pos;
            } else {
                break;
            }
        }
    }
    return pos;
}

qsizetype skipComment(const QString &text, qsizetype pos)
{
    if (text.at(pos + 1) == u'-') {
        const qsizetype end = text.indexOf(u'\n', pos);
        return end < 0 ? text.size() : end;
    }
    const qsizetype end = text.indexOf("*/"_L1, pos + 2);
    return end < 0 ? text.size() : end + 2;
}

bool startsComment(const QString &text, qsizetype pos)
{
    if (pos + 1 >= text.size())
        return false;
    const QChar c = text.at(pos), next = text.at(pos + 1);
    return (c == u'-' && next == u'-') || (c == u'/' && next == u'*');
}

} // namespace

QStringList SqlScript::split(const QString &script)
{
    static const QRegularExpression setTerm(u"^SET\\s+TERM\\s+(\\S+)$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = u";"_s;
    QString current;
    qsizetype pos = 0;
    while (pos < script.size()) {
        const QChar c = script.at(pos);
        if (c == u'\'' || c == u'"') {
            pos = copyQuoted(script, pos, current);
        } else if (startsComment(script, pos)) {
            pos = skipComment(script, pos);
        } else if (QStringView(script).sliced(pos).startsWith(terminator)) {
            pos += terminator.size();
            const QString statement = current.trimmed();
            current.clear();
            // For "SET TERM ^ ;" the text before ";" is "SET TERM ^", so "^" becomes the
            // terminator and the statement is not kept.
            const QRegularExpressionMatch match = setTerm.match(statement);
            if (match.hasMatch())
                terminator = match.captured(1);
            else if (!statement.isEmpty())
                statements += statement;
        } else {
            current += c;
            ++pos;
        }
    }
    // Text after the last terminator still counts as a statement.
    const QString rest = current.trimmed();
    if (!rest.isEmpty())
        statements += rest;
    return statements;
}
