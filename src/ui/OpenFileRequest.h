#pragma once

#include <QString>
#include <QStringList>

// One "open" dialog the program asks for: what FileDialogService shows, or
// hands to a responder instead. The first of `nameFilters` is offered
// first; `defaultSuffix` is added to a name typed without one.
struct OpenFileRequest
{
    QString caption;
    QStringList nameFilters;
    QString defaultSuffix;
};
