#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct FieldReference
{
    QString dataset;
    QString field;

    bool operator==(const FieldReference &) const = default;
};

// What expressions refer to, each entry once, in order of first use.
struct ExpressionUses
{
    QList<FieldReference> fields;
    QStringList names;           // variables, or names of bands and objects
    QStringList systemVariables; // Date, Time, Page#, TotalPages#, Line#...

    void add(const ExpressionUses &other);
    void addField(const FieldReference &field);
    void addName(const QString &name);
    void addSystemVariable(const QString &name);

    bool operator==(const ExpressionUses &) const = default;
};
