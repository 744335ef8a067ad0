#include "ExpressionUses.h"

void ExpressionUses::add(const ExpressionUses &other)
{
    for (const FieldReference &field : other.fields)
        addField(field);
    for (const QString &name : other.names)
        addName(name);
    for (const QString &name : other.systemVariables)
        addSystemVariable(name);
}

void ExpressionUses::addField(const FieldReference &field)
{
    if (!fields.contains(field))
        fields.append(field);
}

void ExpressionUses::addName(const QString &name)
{
    if (!names.contains(name))
        names.append(name);
}

void ExpressionUses::addSystemVariable(const QString &name)
{
    if (!systemVariables.contains(name))
        systemVariables.append(name);
}
