#include "StagedFile.h"

#include "SpreadsheetExportError.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

// Why the folder of `target` takes no new file; errno of the failed open
// when it says, otherwise what the folder shows.
int creationError(const QFileInfo &target, int openError)
{
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return ENOENT;
    if (openError != 0)
        return openError;
    return folder.isWritable() ? 0 : EACCES;
}

constexpr QFileDevice::Permissions kDocumentPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ReadGroup | QFileDevice::ReadOther;

} // namespace

StagedFile::StagedFile(const QString &targetFileName)
    : m_target(targetFileName)
{
    const QFileInfo target(targetFileName);
    if (target.isDir())
        throw SpreadsheetExportError(targetFileName, SpreadsheetExportError::reasonFor(EISDIR));
    QTemporaryFile file(target.absolutePath() + u"/~"_s + target.fileName() + u".XXXXXX"_s);
    file.setAutoRemove(false);
    errno = 0;
    if (!file.open()) {
        const int error = creationError(target, errno);
        throw SpreadsheetExportError(targetFileName, SpreadsheetExportError::reasonFor(error, file.errorString()));
    }
    m_path = file.fileName();
    // A temporary file is private to its owner; the export is a document
    // like any other, and a replaced file keeps what it allowed.
    file.setPermissions(target.exists() ? target.permissions() : kDocumentPermissions);
}

StagedFile::~StagedFile()
{
    if (!m_committed)
        QFile::remove(m_path);
}

void StagedFile::commit()
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(m_path.toStdU16String()),
                            std::filesystem::path(m_target.toStdU16String()), error);
    if (error)
        throw SpreadsheetExportError(m_target, SpreadsheetExportError::reasonFor(
                                                   error.value(), QString::fromStdString(error.message())));
    m_committed = true;
}
