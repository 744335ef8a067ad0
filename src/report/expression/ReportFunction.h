#pragma once

#include <QString>
#include <QVariantList>

// A function templates call by name, with the number of arguments it takes.
// IIF and the aggregates are not functions: the parser builds them itself.
struct ReportFunction
{
    QString name;
    int argumentCount = 0;
    QVariant (*call)(const QVariantList &arguments) = nullptr;
};
