/*
 * Builds backup file names from the database kind, a company code made fit for file names, and a
 * timestamp to the second.
 */
#include "BackupFileName.h"

using namespace Qt::StringLiterals;

namespace {

// A company code may hold characters no file system takes.
QString fileSafe(const QString &text)
{
    QString safe;
    // Any character other than a letter, digit, '-' or '_' becomes '_', so "ABC 01/2" gives
    // "ABC_01_2". A code that is empty after trimming falls back to FIRMA.
    for (const QChar c : text.trimmed())
        safe += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : u'_';
    return safe.isEmpty() ? u"FIRMA"_s : safe;
}

} // namespace

QString BackupFileName::proposed(DatabaseKind::Kind kind, const QString &companyCode, const QDateTime &moment)
{
    const QString subject = kind == DatabaseKind::Registry ? u"FIRMA"_s : fileSafe(companyCode);
    return u"%1_%2.%3"_s.arg(subject, moment.toString(u"yyyyMMdd_HHmmss"_s), suffix);
}
