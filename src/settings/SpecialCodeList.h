#pragma once

#include <QString>
#include <QStringList>

// The suggestions for the debtor's special code: the lines of the plain text
// file "Ayarlar/Ozel_Kod.ini", maintained by hand; the program never adds to it.
class SpecialCodeList
{
public:
    static QString defaultFileName(); // "Ozel_Kod.ini" in the settings folder

    struct Loaded
    {
        QStringList codes;
        QString failure; // the system's text when the file could be neither read nor created
    };

    // One code per line; blank lines are skipped. An absent file is created
    // empty and gives an empty list. A file that exists but cannot be read
    // gives an empty list and is left as it is, so that codes someone cannot
    // read at the moment are not wiped out; so does a file that cannot be
    // created (the folder "Ayarlar" missing). Both say why in `failure`.
    static Loaded load(const QString &fileName = defaultFileName());
};
