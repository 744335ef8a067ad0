#include "BackupCommand.h"

#include "BackupTarget.h"

#include "data/DatabaseBackup.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

void BackupCommand::run(const QStringList &arguments)
{
    QStringList rest = arguments;
    const BackupTarget target = BackupTarget::parse(rest, {});
    const std::atomic_bool notCancelled = false;
    DatabaseBackup(target.database).run(target.file, notCancelled);
    m_out << u"Yedek alındı ve denetlendi: %1\n"_s.arg(target.file);
}
