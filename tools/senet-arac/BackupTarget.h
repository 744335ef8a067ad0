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
    DatabaseKind::Kind kind = DatabaseKind::Unknown;
    QString file;
    QString folder;
    QString companyCode; // for a company

    // Throws UsageError.
    static BackupTarget parse(QStringList &arguments, const QStringList &flags);

    // The registry of the folder, which lies beside every company database.
    fb::ConnectionParams registry() const;
    // The database named; a company is looked up in the registry. Throws
    // SetupError and fb::Error when the company is unknown.
    fb::ConnectionParams database() const;
};
