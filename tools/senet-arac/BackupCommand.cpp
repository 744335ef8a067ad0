#include "BackupCommand.h"

#include "BackupTarget.h"

#include "data/BackupFileExists.h"
#include "data/DatabaseBackup.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

const QString ReplaceFlag = u"--uzerine-yaz"_s;

} // namespace

void BackupCommand::run(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool replace = rest.contains(ReplaceFlag);
    const BackupTarget target = BackupTarget::parse(rest, {ReplaceFlag});
    const auto existing = replace ? BackupDestination::Existing::Replace : BackupDestination::Existing::Refuse;
    const std::atomic_bool notCancelled = false;
    try {
        // Before the registry is opened to find the company: a database
        // named as the file is refused without being touched.
        BackupDestination::refuseUnsafe(target.file, target.registry(), existing);
        DatabaseBackup(target.database(), existing).run(target.file, notCancelled);
    } catch (const BackupFileExists &refusal) {
        throw SetupError(refusal.message() + u"\nÜzerine yazmak için %1 seçeneğini veriniz."_s.arg(ReplaceFlag));
    }
    m_out << u"Yedek alındı ve denetlendi: %1\n"_s.arg(target.file);
}
