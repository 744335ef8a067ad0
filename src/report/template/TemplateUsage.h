#pragma once

#include "report/expression/ExpressionUses.h"

#include <QStringList>

struct ReportTemplate;

// What a template needs from whoever prints it: the report datasets it lists
// or binds bands and objects to, the fields it reads (bindings and expressions
// of memos, filters, group conditions and variable values), and the variables
// it uses. Names of the template's own bands and objects are not variables;
// those of its own variable list are kept apart.
struct TemplateUsage
{
    QStringList datasets;
    QList<FieldReference> fields;
    QStringList variables;         // used but not defined by the template
    QStringList templateVariables; // used and defined in the template's list
    QStringList systemVariables;

    static TemplateUsage of(const ReportTemplate &report);
};
