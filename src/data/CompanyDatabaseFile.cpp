#include "CompanyDatabaseFile.h"

#include "ScratchDatabase.h"
#include "ServerCompanyDatabase.h"
#include "SetupError.h"

#include "settings/DatabasePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// On Windows the company file names compare without regard to case; here a
// file that differs only in case would make the two names ambiguous, so it
// counts as taken too.
bool nameTaken(const QString &path)
{
    const QFileInfo target(path);
    const QStringList entries = target.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(target.fileName(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString checkedTemplate(const QString &folder)
{
    if (DatabasePaths::isServerAddress(folder))
        throw SetupError(u"Sunucudaki bir veri tabanı klasörüne buradan dosya kopyalanamaz: %1"_s
                             .arg(folder));
    const QString templatePath = DatabasePaths::templateDatabase(folder);
    if (!QFileInfo::exists(templatePath))
        throw SetupError(u"Boş veri tabanı bulunamadı: %1"_s.arg(templatePath));
    return templatePath;
}

} // namespace

QString CompanyDatabaseFile::nameFor(const QDateTime &moment)
{
    return moment.toString(u"yyyy_HH_mm_ss"_s);
}

QString CompanyDatabaseFile::createFromTemplate(const QString &folder, const QString &dataYol)
{
    const QString templatePath = checkedTemplate(folder);
    const QString target = DatabasePaths::companyDatabase(folder, dataYol);
    if (nameTaken(target))
        throw SetupError(u"Bu adla bir veri tabanı zaten var: %1. Mevcut dosyanın üzerine "
                         "yazılmaz; bir saniye sonra yeniden deneyiniz."_s.arg(target));
    QFile source(templatePath);
    if (!source.copy(target))
        throw SetupError(u"Boş veri tabanı %1 olarak kopyalanamadı: %2"_s.arg(target,
                                                                               source.errorString()));
    return target;
}

CompanyDatabaseFile::Created CompanyDatabaseFile::createAtFreeName(const QString &folder, const QDateTime &moment,
                                                                  const QString &user, const QString &password)
{
    if (DatabasePaths::isServerAddress(folder))
        return ServerCompanyDatabase(user, password).createAtFreeName(folder, moment);
    checkedTemplate(folder);
    // A day holds every name of a time of day: beyond it the year's names
    // would all be taken, which no folder reaches.
    constexpr int secondsOfADay = 24 * 60 * 60;
    for (int second = 0; second < secondsOfADay; ++second) {
        const QString dataYol = nameFor(moment.addSecs(second));
        if (!nameTaken(DatabasePaths::companyDatabase(folder, dataYol)))
            return {dataYol, createFromTemplate(folder, dataYol)};
    }
    throw SetupError(u"Veri tabanı klasöründe yeni bir veri tabanı adı bulunamadı: %1"_s.arg(folder));
}

void CompanyDatabaseFile::discard(const QString &path, const QString &user, const QString &password)
{
    // Dropped as it goes out of scope; a local file too broken to attach to
    // goes as a plain file.
    const ScratchDatabase unsaved({path, user, password});
}
