#pragma once

#include <QString>
#include <QStringList>

// One "save as" dialog the program asks for: what FileDialogService shows,
// or hands to a responder instead. `fileName` is the name proposed;
// `defaultSuffix` is added to a name typed without one. An existing file is
// replaced without a question unless `askBeforeReplacing` is set.
struct SaveFileRequest
{
    QString caption;
    QString fileName;
    QStringList nameFilters;
    QString defaultSuffix;
    bool askBeforeReplacing = false;
};
