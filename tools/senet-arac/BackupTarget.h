#pragma once

#include "data/DatabaseKind.h"
#include "fb/ConnectionParams.h"

#include <QStringList>

// The database a backup or restore command names: KLASOR with either
// "--firma KOD" (that company's database) or "--firmalar" (the registry
// "FIRMA.FDB"), and the file of "--dosya". Consumes those arguments from
// the list and leaves the rest.
struct BackupTarget
{
    fb::ConnectionParams database;
    DatabaseKind::Kind kind = DatabaseKind::Unknown;
    QString file;

    // Throws UsageError; SetupError and fb::Error when the company is unknown.
    static BackupTarget parse(QStringList &arguments, const QStringList &flags);
};
