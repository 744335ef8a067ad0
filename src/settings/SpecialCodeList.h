#pragma once

#include <QString>
#include <QStringList>

// The suggestions for the debtor's special code: the lines of the plain text
// file "Ayarlar/Ozel_Kod.ini", maintained by hand; the program never adds to it.
class SpecialCodeList
{
public:
    static QString defaultFileName(); // "Ozel_Kod.ini" in the settings folder

    // One code per line; blank lines are skipped. An absent file is created
    // empty, without a message, and gives an empty list. A file that exists
    // but cannot be read also gives an empty list and is left as it is, so
    // that codes someone cannot read at the moment are not wiped out.
    static QStringList load(const QString &fileName = defaultFileName());
};
