/*
 * Loads the code list from a text file, creating the file when it is absent. The content is
 * decoded with SettingsText, so both UTF-8 files and Windows-1254 files read correctly.
 */
#include "settings/SpecialCodeList.h"

#include "settings/ProgramFolder.h"
#include "settings/SettingsText.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

QString SpecialCodeList::defaultFileName()
{
    return ProgramFolder::settingsFile(u"Ozel_Kod.ini"_s);
}

SpecialCodeList::Loaded SpecialCodeList::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists()) {
        // Opening write-only creates the empty file.
        if (!file.open(QIODevice::WriteOnly))
            return {{}, file.errorString()};
        file.close();
        return {};
    }
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};

    QStringList codes;
    const QString text = SettingsText::decode(file.readAll()).text;
    for (QString line : text.split(u'\n')) {
        // Splitting on LF alone leaves the CR of Windows line ends, which is chopped here. Other
        // blanks are kept as typed, and only the blank test trims.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            codes.append(line);
    }
    return {codes, {}};
}
