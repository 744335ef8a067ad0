#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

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

    bool operator==(const ExpressionUses &other) const
    {
        return fields == other.fields && names == other.names && systemVariables == other.systemVariables;
    }

private:
    // What the lists hold, for telling a repeat in constant time: a memo may
    // name tens of thousands of things.
    QSet<std::pair<QString, QString>> m_fieldKeys;
    QSet<QString> m_nameSet;
    QSet<QString> m_systemVariableSet;
};
