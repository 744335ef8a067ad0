#pragma once

#include "ExpressionToken.h"

#include <QList>
#include <QString>

// Cuts an expression into tokens. Field references, written <ds."FIELD"> or
// ds."FIELD" with blanks allowed around the dot, come out whole, and so do
// variables in angle brackets (<Name>, no blanks, so that "a <b and c> d"
// stays two comparisons); a "<" that starts neither is a comparison.
class ExpressionLexer
{
public:
    // Throws ReportExpressionError for an unclosed text or a stray character.
    static QList<ExpressionToken> tokens(const QString &expression);
};
