/*
 * Finds company database files in a folder that no registry row names. It reads every DATA_YOL
 * from the registry case-folded, then walks the folder's .fdb files sorted by name. It skips the
 * registry file and every registered base name, then opens each remaining file to learn its kind.
 * A file that fails to open is passed over rather than ending the search.
 */
#include "UnregisteredCompanyDatabases.h"

#include "DatabaseKind.h"

#include "fb/Error.h"
#include "fb/Query.h"
#include "settings/DatabasePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

QSet<QString> registeredNames(fb::Transaction &registry)
{
    fb::Query query(registry);
    query.setSql(u"SELECT DATA_YOL FROM FIRMA_TANIM WHERE DATA_YOL IS NOT NULL"_s);
    query.exec();
    QSet<QString> names;
    while (query.next())
        names.insert(query.value(0).toString().toCaseFolded());
    return names;
}

bool isCompanyDatabase(const fb::ConnectionParams &database)
{
    try {
        return DatabaseKind::of(database) == DatabaseKind::Company;
    } catch (const fb::Error &) {
        return false; // not a database, damaged, or held by someone else
    }
}

} // namespace

QStringList UnregisteredCompanyDatabases::find(fb::Transaction &registry, const QString &folder,
                                               const QString &user, const QString &password)
{
    const QSet<QString> registered = registeredNames(registry);
    // Only the registry's file name is compared, so a registry under that name is skipped whatever
    // the case of its letters.
    const QString registryFile = QFileInfo(DatabasePaths::registryDatabase(folder)).fileName();
    const QDir directory(folder);
    QStringList found;
    for (const QFileInfo &file : directory.entryInfoList({u"*.fdb"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (file.fileName().compare(registryFile, Qt::CaseInsensitive) == 0)
            continue;
        // completeBaseName drops only the last suffix, so "A.B.fdb" is listed as "A.B".
        const QString dataYol = file.completeBaseName();
        if (registered.contains(dataYol.toCaseFolded()))
            continue;
        if (isCompanyDatabase({file.absoluteFilePath(), user, password}))
            found << dataYol;
    }
    return found;
}
