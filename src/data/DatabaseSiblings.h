#pragma once

#include <QDateTime>
#include <QString>

// Names of files beside a database file, in the same folder as the database
// host sees it (a local path or "host:/path").
class DatabaseSiblings
{
public:
    // "…/2026_04_17_36.Fdb" with `tag` "dogrulama" -> "…/2026_04_17_36_dogrulama_<time>.Fdb".
    static QString scratch(const QString &databasePath, const QString &tag, const QDateTime &now);

    // The dated name a replaced local file is kept under, never one that is
    // taken in any letter case: "…/FIRMA_eski_20260417_103000.FDB", then "…_2", ...
    static QString keptCopy(const QString &databasePath, const QDateTime &now);
    // The `attempt`-th of those names, whether taken or not: the first is
    // "…_eski_20260417_103000.FDB", the second "…_eski_20260417_103000_2.FDB".
    static QString keptCopyName(const QString &databasePath, const QDateTime &now, int attempt);
};
