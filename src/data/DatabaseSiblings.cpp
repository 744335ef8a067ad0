/*
 * Derives names for files beside a database by putting a suffix before the extension. A scratch
 * name carries a tag and a time to the millisecond. A kept-copy name is dated and gains a counter
 * until no file in the folder has that name in any letter case.
 */
#include "DatabaseSiblings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The name with `insert` placed before its extension.
QString withInsert(const QString &path, const QString &insert)
{
    // Either separator counts. When the dot is missing or lies in a folder name, dot <= slash and
    // the suffix is appended. For "C:\a.b\FIRMA", slash is 6 and dot is 4.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= slash)
        return path + insert;
    return path.left(dot) + insert + path.mid(dot);
}

bool takenInAnyCase(const QString &path)
{
    const QFileInfo info(path);
    // Hidden and system files are listed too, and the names are compared without case.
    // "firma_eski_….fdb" therefore blocks "FIRMA_eski_….FDB".
    const QStringList names = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(), [&](const QString &name) {
        return name.compare(info.fileName(), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QString DatabaseSiblings::scratch(const QString &databasePath, const QString &tag, const QDateTime &now)
{
    return withInsert(databasePath, u"_%1_%2"_s.arg(tag, now.toString(u"yyyyMMdd_hhmmsszzz"_s)));
}

QString DatabaseSiblings::keptCopy(const QString &databasePath, const QDateTime &now)
{
    QString candidate = keptCopyName(databasePath, now, 1);
    // The counter starts at 2, the first name with a number.
    for (int n = 2; takenInAnyCase(candidate); ++n)
        candidate = keptCopyName(databasePath, now, n);
    return candidate;
}

QString DatabaseSiblings::keptCopyName(const QString &databasePath, const QDateTime &now, int attempt)
{
    const QString base = u"_eski_"_s + now.toString(u"yyyyMMdd_hhmmss"_s);
    return withInsert(databasePath, attempt == 1 ? base : base + u"_%1"_s.arg(attempt));
}
