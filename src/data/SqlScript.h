#pragma once

#include <QString>
#include <QStringList>

// Splits a script written for isql into the statements it holds, so the schema
// files stay runnable with isql while the program executes them one by one.
// Statements end with the current terminator (";" at first); "SET TERM x ;"
// switches it, which lets trigger bodies contain ";". Comments are dropped;
// terminators inside string literals and quoted names are left alone.
class SqlScript
{
public:
    static QStringList split(const QString &script);
};
