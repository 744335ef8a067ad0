/*
 * Keeps each list free of repeats in order of first use: every add method checks the private set
 * beside its list before appending, and add() merges another instance through the same three
 * methods, so its repeats are dropped too.
 */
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
    // Fields are keyed on dataset and field name together, compared exactly, so names that differ
    // only in case are kept as separate entries.
    const std::pair key{field.dataset, field.field};
    if (!m_fieldKeys.contains(key)) {
        m_fieldKeys.insert(key);
        fields.append(field);
    }
}

void ExpressionUses::addName(const QString &name)
{
    if (!m_nameSet.contains(name)) {
        m_nameSet.insert(name);
        names.append(name);
    }
}

void ExpressionUses::addSystemVariable(const QString &name)
{
    if (!m_systemVariableSet.contains(name)) {
        m_systemVariableSet.insert(name);
        systemVariables.append(name);
    }
}
