#pragma once

#include <QString>
#include <QUrl>

// Who made the program and how to reach them, as the login window and the
// main window's help commands show it.
class MakerContact
{
public:
    static QString name();
    static QString phone();
    static QString mobile();
    static QString webAddress();  // as shown: "www...."
    static QString mailAddress(); // support address

    static QUrl webSite();
    // A new message to the support address with the program's subject.
    static QUrl mailMessage();

    // Handed to the desktop's browser and mail program; false when none took it.
    static bool openWebSite();
    static bool writeMail();
};
