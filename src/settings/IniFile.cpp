#include "settings/IniFile.h"

#include "settings/IniText.h"
#include "settings/IniWriteError.h"
#include "settings/SettingsText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<SettingsText::Decoded> readFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SettingsText::decode(file.readAll());
}

// The program spells "Acilis.ini" in two ways, which name one file.
bool holdsLogin(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    return name.compare(u"Db_Ayar.ini"_s, Qt::CaseInsensitive) == 0
           || name.compare(u"Acilis.ini"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const std::optional<SettingsText::Decoded> content = readFile(m_fileName);
    if (!content)
        return defaultValue;
    return IniText(content->text).value(section, key).value_or(defaultValue);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    const QFileInfo info(m_fileName);
    // A read-only file refuses the write as it does on Windows, even though
    // the atomic replacement below would only need a writable folder.
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        throw IniWriteError(m_fileName);

    const std::optional<SettingsText::Decoded> content = info.exists() ? readFile(m_fileName)
                                                                       : std::optional(SettingsText::Decoded());
    if (!content)
        throw IniWriteError(m_fileName);

    IniText text(content->text);
    text.setValue(section, key, value);

    QSaveFile file(m_fileName);
    // A writable file in a folder that refuses new files is still written,
    // directly, rather than refused.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw IniWriteError(m_fileName);
    // A file holding a login is narrowed whatever it was before, since the
    // same file may have been created by a writer of other keys or by hand.
    if (holdsLogin(m_fileName) && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        throw IniWriteError(m_fileName);
    }
    file.write(SettingsText::encode(text.toString(), content->hadByteOrderMark));
    if (!file.commit())
        throw IniWriteError(m_fileName);
}
