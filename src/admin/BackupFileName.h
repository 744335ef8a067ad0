#pragma once

#include "data/DatabaseKind.h"

#include <QDateTime>
#include <QString>

// The name a backup file is offered under: what was backed up and when, so
// that several backups of several companies sort and tell themselves apart
// in one folder, e.g. "DEMO_20240603_140533.fbk" or
// "FIRMA_20240603_140533.fbk" for the registry.
class BackupFileName
{
public:
    static inline const QString suffix = QStringLiteral("fbk");

    static QString proposed(DatabaseKind::Kind kind, const QString &companyCode, const QDateTime &moment);
};
