/*
 * Creates a company database on a server by backing the folder's template up into a temporary
 * folder on this desk, then having the server restore that backup under a name made from a moment.
 * fetchTemplate must finish before the restores begin, and every client error is turned into a
 * SetupError.
 */
#include "ServerCompanyDatabase.h"

#include "ScratchDatabase.h"
#include "SetupError.h"

#include "fb/DeskBackup.h"
#include "fb/Error.h"
#include "settings/DatabasePaths.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

ServerCompanyDatabase::ServerCompanyDatabase(const QString &user, const QString &password)
    : m_user(user)
    , m_password(password)
{
}

void ServerCompanyDatabase::fetchTemplate(const QString &folder, const QString &backupFile) const
{
    const fb::ConnectionParams templateDatabase{DatabasePaths::templateDatabase(folder), m_user, m_password};
    try {
        fb::DeskBackup::save(templateDatabase, backupFile);
    } catch (const fb::Error &error) {
        // A template the server cannot open is reported apart from one it opened but could not
        // back up; both messages carry the client's text.
        if (error.isUnopenedFile())
            throw SetupError(u"Boş veri tabanı bulunamadı: %1\n%2"_s.arg(templateDatabase.path, error.message()));
        throw SetupError(u"Boş veri tabanı okunamadı (%1): %2"_s.arg(templateDatabase.path, error.message()));
    }
}

CompanyDatabaseFile::Created ServerCompanyDatabase::createAtFreeName(const QString &folder,
                                                                      const QDateTime &moment) const
{
    // QTemporaryDir removes the folder and the backup in it when this function returns, whether by
    // return or by throw.
    QTemporaryDir scratchFolder;
    if (!scratchFolder.isValid())
        throw SetupError(u"Geçici klasör oluşturulamadı: %1"_s.arg(scratchFolder.errorString()));
    const QString templateBackup = scratchFolder.filePath(u"DATA.fbk"_s);
    fetchTemplate(folder, templateBackup);
    // A day holds every name of a time of day: beyond it the year's names
    // would all be taken, which no folder reaches.
    constexpr int secondsOfADay = 24 * 60 * 60;
    // Each try moves one second past `moment`: if the names for moment and moment+1s are taken,
    // the third try uses moment+2s; after 86400 refusals the search gives up.
    for (int second = 0; second < secondsOfADay; ++second) {
        const QString dataYol = CompanyDatabaseFile::nameFor(moment.addSecs(second));
        const fb::ConnectionParams target{DatabasePaths::companyDatabase(folder, dataYol), m_user, m_password};
        try {
            fb::DeskBackup::restore(templateBackup, target, fb::DeskBackup::Target::NewFile);
            return {dataYol, target.path};
        } catch (const fb::Error &error) {
            // A taken name is the only refusal that moves on to the next second; any other error
            // ends the search.
            if (error.isExistingDatabase())
                continue;
            {
                // The inner scope runs the ScratchDatabase destructor here, dropping the half-made
                // file before the SetupError leaves.
                const ScratchDatabase begun(target); // a restore that broke off leaves a broken file
            }
            throw SetupError(u"Sunucuda yeni veri tabanı oluşturulamadı (%1): %2"_s.arg(target.path, error.message()));
        }
    }
    throw SetupError(u"Veri tabanı klasöründe yeni bir veri tabanı adı bulunamadı: %1"_s.arg(folder));
}
