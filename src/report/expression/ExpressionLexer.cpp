/*
 * Turns an expression string into a list of tokens ending in an End token, using one Cutter that
 * walks the text by index. After blanks are skipped, the first character picks the reader. A quote
 * reads text; "<" tries a field or an angle-bracket variable; a letter or underscore reads a name
 * or a dataset."FIELD" reference. A digit, or a dot before a digit, reads a number, and anything
 * else must be an operator or bracket symbol. Each reader leaves m_at just past what it consumed.
 */
#include "ExpressionLexer.h"

#include "ReportExpressionError.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

ExpressionToken token(ExpressionToken::Kind kind, qsizetype position, const QString &text = {})
{
    ExpressionToken token;
    token.kind = kind;
    token.text = text;
    // Positions are stored 1-based, matching the positions shown in error messages.
    token.position = position + 1;
    return token;
}

class Cutter
{
public:
    explicit Cutter(const QString &text)
        : m_text(text)
    {
    }

    QList<ExpressionToken> run()
    {
        QList<ExpressionToken> tokens;
        while (true) {
            while (m_at < m_text.size() && m_text.at(m_at).isSpace())
                ++m_at;
            if (m_at >= m_text.size())
                break;
            tokens.append(next());
        }
        // The End token sits one past the last character, so a message about an early ending
        // points just after the text.
        tokens.append(token(ExpressionToken::Kind::End, m_at));
        return tokens;
    }

private:
    ExpressionToken next()
    {
        const QChar c = m_text.at(m_at);
        if (c == u'\'')
            return text();
        if (c == u'<')
            return angle();
        if (isNameStart(c))
            return name();
        if (c.isDigit() || (c == u'.' && m_at + 1 < m_text.size() && m_text.at(m_at + 1).isDigit()))
            return number();
        return symbol();
    }

    ExpressionToken text()
    {
        const qsizetype start = m_at;
        QString value;
        qsizetype i = m_at + 1;
        while (true) {
            if (i >= m_text.size())
                throw ReportExpressionError(u"Sözdizimi hatası: kapanmamış metin (konum %1)"_s.arg(start + 1));
            if (m_text.at(i) == u'\'') {
                // Two quotes in a row stand for one quote inside the text: 'it''s' gives it's.
                if (i + 1 < m_text.size() && m_text.at(i + 1) == u'\'') {
                    value += u'\'';
                    i += 2;
                    continue;
                }
                break;
            }
            value += m_text.at(i++);
        }
        m_at = i + 1;
        ExpressionToken result = token(ExpressionToken::Kind::Text, start);
        result.value = value;
        return result;
    }

    ExpressionToken angle()
    {
        // The \G anchors make each pattern match only at m_at, never further along the text.
        static const QRegularExpression field(uR"re(\G<\s*([^<>"\s]+)\s*\.\s*"([^"]*)"\s*>)re"_s);
        static const QRegularExpression variable(uR"re(\G<([\p{L}_][\p{L}\p{N}_]*#?)>)re"_s);
        const qsizetype start = m_at;
        if (const QRegularExpressionMatch match = field.match(m_text, m_at); match.hasMatch()) {
            m_at = match.capturedEnd();
            ExpressionToken result = token(ExpressionToken::Kind::Field, start, match.captured(2));
            result.dataset = match.captured(1);
            return result;
        }
        if (const QRegularExpressionMatch match = variable.match(m_text, m_at); match.hasMatch()) {
            m_at = match.capturedEnd();
            return token(ExpressionToken::Kind::AngleName, start, match.captured(1).trimmed());
        }
        // Falls back to the symbol reader, which yields <, <> or <=.
        return symbol();
    }

    ExpressionToken name()
    {
        static const QRegularExpression fieldAfterName(uR"re(\G\s*\.\s*"([^"]*)")re"_s);
        const qsizetype start = m_at;
        qsizetype end = m_at + 1;
        while (end < m_text.size() && isNamePart(m_text.at(end)))
            ++end;
        // One trailing # belongs to the name, as in Line#, which the parser maps to a system
        // variable.
        if (end < m_text.size() && m_text.at(end) == u'#')
            ++end;
        const QString name = m_text.mid(start, end - start);
        // A name followed by ."FIELD" is a field reference with that name as its dataset.
        // Otherwise the name stands alone and m_at stops at its end.
        if (const QRegularExpressionMatch match = fieldAfterName.match(m_text, end); match.hasMatch()) {
            m_at = match.capturedEnd();
            ExpressionToken result = token(ExpressionToken::Kind::Field, start, match.captured(1));
            result.dataset = name;
            return result;
        }
        m_at = end;
        return token(ExpressionToken::Kind::Name, start, name);
    }

    ExpressionToken number()
    {
        static const QRegularExpression pattern(uR"(\G\d*(\.\d+)?([eE][-+]?\d+)?)"_s);
        const qsizetype start = m_at;
        const QRegularExpressionMatch match = pattern.match(m_text, m_at);
        m_at = match.capturedEnd();
        // A number running straight into a name character is refused. For 12ab, the message shows
        // 12a: the digits plus the first character that does not belong.
        if (m_at < m_text.size() && isNamePart(m_text.at(m_at)))
            throw ReportExpressionError(u"Sözdizimi hatası: geçersiz sayı '%1' (konum %2)"_s
                                            .arg(m_text.mid(start, m_at - start + 1))
                                            .arg(start + 1));
        ExpressionToken result = token(ExpressionToken::Kind::Number, start);
        const QString digits = match.captured(0);
        // Plain digits become a 64-bit integer when they fit. A fraction, an exponent or an
        // overflowing value becomes a double, so 3 stays integral while 3.0 and 1e2 do not.
        if (match.capturedLength(1) == 0 && match.capturedLength(2) == 0) {
            bool fits = false;
            const qint64 whole = digits.toLongLong(&fits);
            if (fits) {
                result.value = whole;
                return result;
            }
        }
        result.value = digits.toDouble();
        return result;
    }

    ExpressionToken symbol()
    {
        static const QStringList twoCharacters{u"<>"_s, u"<="_s, u">="_s};
        static const QString oneCharacter = u"+-*/=<>()[],"_s;
        const qsizetype start = m_at;
        // Two-character operators are tried first, so that <= is not read as < followed by =.
        const QString pair = m_text.mid(m_at, 2);
        if (twoCharacters.contains(pair)) {
            m_at += 2;
            return token(ExpressionToken::Kind::Symbol, start, pair);
        }
        const QChar c = m_text.at(m_at);
        if (!oneCharacter.contains(c))
            throw ReportExpressionError(
                u"Sözdizimi hatası: beklenmeyen karakter '%1' (konum %2)"_s.arg(c).arg(start + 1));
        ++m_at;
        return token(ExpressionToken::Kind::Symbol, start, QString(c));
    }

    // A reference to the caller's string, so the Cutter must not outlive it. tokens() uses it
    // within a single call.
    const QString &m_text;
    qsizetype m_at = 0;
};

} // namespace

QList<ExpressionToken> ExpressionLexer::tokens(const QString &expression)
{
    return Cutter(expression).run();
}
