#pragma once

#include <QString>
#include <QVariant>

// One piece of an expression as ExpressionLexer cuts it.
struct ExpressionToken
{
    enum class Kind {
        Number,     // value
        Text,       // value: a quoted literal without its quotes
        Name,       // text: a bare name, a function, an operator word
        Field,      // dataset and text: <ds."FIELD"> or ds."FIELD"
        AngleName,  // text: <Name>, a variable or system variable
        Symbol,     // text: + - * / = <> < > <= >= ( ) [ ] ,
        End,
    };

    Kind kind = Kind::End;
    QString text;
    QString dataset;
    QVariant value;
    qsizetype position = 0; // 1-based, for messages

    bool isSymbol(QStringView symbol) const { return kind == Kind::Symbol && text == symbol; }
};
