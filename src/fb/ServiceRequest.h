#pragma once

#include <QByteArray>
#include <QString>

namespace fb {

// The service parameter blocks (SPB_START) of a backup and of a restore.
// File names are as the service's host sees them; "stdout" and "stdin"
// make the service send or ask for the backup's bytes through the
// attachment instead.
class ServiceRequest
{
public:
    enum class Output { Verbose, Quiet };
    enum class Target { NewFile, Replace };

    static QByteArray backup(const QString &databaseOnHost, const QString &backupFile, Output output);
    static QByteArray restore(const QString &backupFile, const QString &databaseOnHost, Target target);

    // Whether a verbose restore's line is its closing step. The embedded
    // engine meets the end of a cut-off backup file by asking on the console
    // for its next volume and then ends without an error: only a restore
    // that read the whole file reports this step.
    static bool endsWholeRestore(const QString &line);
};

} // namespace fb
