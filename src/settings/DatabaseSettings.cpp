/*
 * Reads the database folder, user and password from one section of an IniFile, which opens the
 * file anew on every call, and writes only the folder back.
 */
#include "settings/DatabaseSettings.h"

#include "settings/ProgramFolder.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// All keys share this section; IniText matches it, and the key names, without regard to letter
// case.
const QString Section = u"DB_YOL"_s;

} // namespace

QString DatabaseSettings::defaultFileName()
{
    return ProgramFolder::settingsFile(u"Db_Ayar.ini"_s);
}

DatabaseSettings::DatabaseSettings(const QString &fileName)
    : m_file(fileName)
{
}

QString DatabaseSettings::databaseFolder() const
{
    return m_file.readString(Section, u"Veri Tabani Yol"_s);
}

QString DatabaseSettings::user() const
{
    return m_file.readString(Section, u"Kullanici"_s);
}

QString DatabaseSettings::password() const
{
    return m_file.readString(Section, u"Sifre"_s);
}

void DatabaseSettings::setDatabaseFolder(const QString &folder) const
{
    m_file.writeString(Section, u"Veri Tabani Yol"_s, folder);
}
