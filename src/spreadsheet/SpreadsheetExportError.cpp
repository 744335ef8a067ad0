/*
 * Builds the text shown when an export did not produce its file. The constructor keeps the file
 * and the reason apart and also joins them as "file: reason" for what(). reasonFor turns a system
 * error number into a Turkish reason, and message() wraps both into the sentence the user sees.
 */
#include "SpreadsheetExportError.h"

#include <QDir>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

SpreadsheetExportError::SpreadsheetExportError(const QString &fileName, const QString &reason)
    : std::runtime_error(u"%1: %2"_s.arg(fileName, reason).toStdString())
    , m_fileName(fileName)
    , m_reason(reason)
{
}

// Error numbers with a case of their own get fixed words whatever `fallback` says, so ENOSPC
// always reads as a full disk. Other numbers prefer the library's fallback text.
QString SpreadsheetExportError::reasonFor(int systemError, const QString &fallback)
{
    switch (systemError) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return u"diskte yer kalmadı"_s;
    case EACCES:
    case EPERM:
        return u"klasöre yazma izni yok"_s;
    case EROFS:
        return u"klasör salt okunur"_s;
    case EISDIR:
        return u"bu adda bir klasör var"_s;
    case ENOENT:
    case ENOTDIR:
        return u"klasör bulunamadı"_s;
    case EFBIG:
        return u"dosya izin verilen boyutu aştı"_s;
    case ENAMETOOLONG:
        return u"dosya adı çok uzun"_s;
    // Zero means no system cause is known, so the fallback text is used, or the generic text when
    // there is none.
    case 0:
        break;
    default:
        // Only an unlisted number with no fallback shows the raw number with strerror's text, for
        // example the number followed by its text in parentheses.
        if (fallback.isEmpty())
            return u"sistem hatası %1 (%2)"_s.arg(systemError).arg(QString::fromLocal8Bit(std::strerror(systemError)));
        break;
    }
    return fallback.isEmpty() ? u"bilinmeyen bir hata oluştu"_s : fallback;
}

QString SpreadsheetExportError::message() const
{
    // Native separators, so on Windows the user sees the path with backslashes as the file dialogs
    // show it.
    return u"\"%1\" dosyası yazılamadı: %2."_s.arg(QDir::toNativeSeparators(m_fileName), m_reason);
}
