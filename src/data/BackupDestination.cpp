/*
 * Decides where a backup may be written and moves it into place. The constructor refuses unsafe
 * names through refuseUnsafe() and creates an empty temporary file beside the target, and the
 * backup is written into that file. commit() checks the target once more, flushes the temporary
 * file to disk and renames it onto the chosen name. Until commit() succeeds, the destructor
 * deletes the temporary file.
 */
#include "BackupDestination.h"

#include "BackupFileExists.h"

#include "fb/DatabaseFileHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Suffixes are compared in lower case, so "FDB" and "fdb" both match.
const QStringList DatabaseSuffixes = {u"fdb"_s, u"gdb"_s};

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(file);
}

bool sameFolder(const QString &a, const QString &b)
{
    // canonicalFilePath() is empty for a path that does not exist, so a missing folder never
    // counts as the same.
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

// The folder a local database lies in holds the registry and every company
// database under ".FDB" names, some of which may not have been made yet.
bool namesDatabaseInItsFolder(const QString &file, const fb::ConnectionParams &database)
{
    // A remote database's path is not compared with local folders.
    if (database.isRemote())
        return false;
    const QFileInfo target(file);
    return DatabaseSuffixes.contains(target.suffix().toLower())
           && sameFolder(target.absolutePath(), QFileInfo(database.path).absolutePath());
}

void refuseDatabase(const QString &file)
{
    // The file's header decides, not its name, and it decides whether or not replacing was agreed.
    if (fb::DatabaseFileHeader::isDatabase(file))
        throw SetupError(u"'%1' bir veri tabanı dosyası; yedek hiçbir zaman bir veri tabanının üzerine yazılmaz. "
                         "Hiçbir dosya değişmedi."_s.arg(shown(file)));
}

void syncToDisk(const QString &file)
{
    QFile written(file);
    // fsync forces the written data to disk, so the rename never puts an unflushed file under the
    // chosen name.
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0)
        throw SetupError(u"Yedek diske yazılamadı: %1"_s.arg(shown(file)));
}

} // namespace

void BackupDestination::refuseUnsafe(const QString &file, const fb::ConnectionParams &database, Existing existing)
{
    const QFileInfo target(QFileInfo(file).absoluteFilePath());
    refuseDatabase(target.filePath());
    if (namesDatabaseInItsFolder(target.filePath(), database))
        throw SetupError(u"'%1' veri tabanlarının klasöründe bir veri tabanı adı; yedek oraya .FDB adıyla "
                         "yazılmaz. Hiçbir dosya değişmedi."_s.arg(shown(target.filePath())));
    // For example, a folder of that name.
    if (target.exists() && !target.isFile())
        throw SetupError(u"'%1' bir dosya değil; yedek oraya yazılamaz."_s.arg(shown(target.filePath())));
    if (target.exists() && existing == Existing::Refuse)
        throw BackupFileExists(u"'%1' zaten var; üzerine yazılması onaylanmadığı için yedek alınmadı. "
                               "Dosya olduğu gibi duruyor."_s.arg(shown(target.filePath())));
}

BackupDestination::BackupDestination(const QString &file, const fb::ConnectionParams &database,
                                     Existing existing)
    : m_file(QFileInfo(file).absoluteFilePath())
    , m_existing(existing)
{
    refuseUnsafe(m_file, database, existing);
    const QFileInfo target(m_file);
    // Using the same folder keeps the final rename within one file system. QTemporaryFile fills
    // the XXXXXX with a unique part.
    QTemporaryFile temporary(target.absoluteDir().filePath(target.fileName() + u".XXXXXX.gecici"_s));
    // Without this, QTemporaryFile would delete the file when it goes out of scope at the end of
    // the constructor; the destructor takes over removing it.
    temporary.setAutoRemove(false);
    if (!temporary.open())
        throw SetupError(u"Yedek için geçici dosya oluşturulamadı: %1 (%2)"_s.arg(shown(target.absolutePath()),
                                                                                  temporary.errorString()));
    m_temporary = temporary.fileName();
}

BackupDestination::~BackupDestination()
{
    if (!m_committed)
        QFile::remove(m_temporary);
}

void BackupDestination::commit()
{
    // The check took a while: the chosen name may have changed meanwhile.
    refuseDatabase(m_file);
    syncToDisk(m_temporary);
    if (m_existing == Existing::Refuse) {
        // Refuses a name taken meanwhile rather than replace it.
        QFile temporary(m_temporary);
        // QFile::rename does not overwrite an existing file, so a name taken since the first check
        // makes the rename fail instead.
        if (!temporary.rename(m_file)) {
            if (QFileInfo::exists(m_file))
                throw BackupFileExists(u"'%1' yedek alınırken oluşturulmuş; üzerine yazılmadı. "
                                       "Dosya olduğu gibi duruyor."_s.arg(shown(m_file)));
            throw SetupError(u"Yedek '%1' adıyla yerine konamadı: %2"_s.arg(shown(m_file), temporary.errorString()));
        }
    } else {
        // The temporary file takes on the old file's permissions before it replaces it.
        if (QFileInfo::exists(m_file))
            QFile::setPermissions(m_temporary, QFile::permissions(m_file));
        std::error_code error;
        // std::filesystem::rename replaces an existing target in a single step.
        std::filesystem::rename(std::filesystem::path(m_temporary.toStdU16String()),
                                std::filesystem::path(m_file.toStdU16String()), error);
        if (error)
            throw SetupError(u"Yedek '%1' adıyla yerine konamadı: %2"_s.arg(
                shown(m_file), QString::fromLocal8Bit(error.message())));
    }
    // Set only after the move, so any throw above leaves the temporary file for the destructor to
    // delete.
    m_committed = true;
}
