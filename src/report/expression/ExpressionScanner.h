#pragma once

#include "ExpressionUses.h"

#include <QString>
#include <QStringList>

// Lists what expressions use without evaluating them: field references
// written <ds."FIELD"> or ds."FIELD", variables written <Name> or as a bare
// name, and the system variables. Function names (a name before "("), members
// after a dot, literals and operator words are not uses.
class ExpressionScanner
{
public:
    // The expressions of a memo text: the contents of its [...] parts, with
    // brackets nested inside an expression or a string literal left alone.
    static QStringList bracketedExpressions(const QString &text);
    static ExpressionUses scanText(const QString &text);
    static ExpressionUses scanExpression(const QString &expression);
    static bool isSystemVariable(const QString &name);
};
