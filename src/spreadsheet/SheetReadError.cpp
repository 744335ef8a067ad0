/*
 * Keeps the file name and the reason; what() reads "file: reason", while message() puts both into
 * the user sentence with native path separators.
 */
#include "SheetReadError.h"

#include <QDir>

using namespace Qt::StringLiterals;

SheetReadError::SheetReadError(const QString &fileName, const QString &reason)
    : std::runtime_error(u"%1: %2"_s.arg(fileName, reason).toStdString())
    , m_fileName(fileName)
    , m_reason(reason)
{
}

QString SheetReadError::message() const
{
    return u"%1 dosyası okunamadı: %2."_s.arg(QDir::toNativeSeparators(m_fileName), m_reason);
}
