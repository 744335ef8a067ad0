/*
 * Restores a backup into a new file with DatabaseRestore and checks it. Only when --evet is
 * present does it put that file in place and print where the replaced database was kept.
 */
#include "RestoreCommand.h"

#include "BackupTarget.h"

#include "data/DatabaseRestore.h"
#include "data/SetupError.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

void RestoreCommand::run(const QStringList &arguments)
{
    QStringList rest = arguments;
    // --evet is noted here and also handed to BackupTarget::parse in its flag list.
    const bool confirmed = rest.contains(u"--evet"_s);
    const BackupTarget target = BackupTarget::parse(rest, {u"--evet"_s});
    const fb::ConnectionParams database = target.database();
    DatabaseRestore restore(database, target.kind);
    const std::atomic_bool notCancelled = false;
    // prepare runs even without --evet, so the backup is restored and checked before the refusal
    // below.
    restore.prepare(target.file, notCancelled);
    if (!confirmed)
        throw SetupError(u"Yedek geçerli, ama veri tabanının yerine konması onaylanmadı (--evet). "
                         "Hiçbir şey değişmedi."_s);
    // putInPlace returns the path of the kept old database, which is printed beside the database
    // path.
    const QString kept = restore.putInPlace();
    m_out << u"Yedek geri yüklendi: %1\nEski veri tabanı saklandı: %2\n"_s.arg(database.path, kept);
}
