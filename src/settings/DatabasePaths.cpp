#include "settings/DatabasePaths.h"

#include "settings/FileNameCase.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

QString separatorFor(const QString &folder)
{
    return DatabasePaths::isServerAddress(folder) ? u"/"_s : QString(QDir::separator());
}

} // namespace

bool DatabasePaths::isServerAddress(const QString &folder)
{
    // A colon after a single letter is a drive ("C:\Veri"); after a longer
    // name that does not start a local path it ends a host name.
    if (folder.startsWith(u'/') || folder.startsWith(u'\\'))
        return false;
    return folder.indexOf(u':') >= 2;
}

QString DatabasePaths::registryDatabase(const QString &folder)
{
    return folder + separatorFor(folder) + u"FIRMA.FDB"_s;
}

QString DatabasePaths::companyDatabase(const QString &folder, const QString &dataYol)
{
    const QString fileName = dataYol + u".Fdb"_s;
    if (isServerAddress(folder))
        return folder + u"/"_s + fileName; // only the server sees its files
    return folder + QDir::separator() + FileNameCase::existingSpelling(QDir(folder + QDir::separator()), fileName);
}

QString DatabasePaths::templateDatabase(const QString &folder)
{
    const QString separator = separatorFor(folder);
    return folder + separator + u"Bos_Data"_s + separator + u"DATA.FDB"_s;
}
