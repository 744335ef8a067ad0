#pragma once

#include <QUrl>

class QWidget;

// The help menu's links to the maker and to the program's own folder, each
// handed to the desktop's default handler.
class MainWindowHelpCommands
{
public:
    static void openWebSite();
    // A new, empty message to the maker's support address.
    static void writeMail();
    static QUrl mailMessage();
    // Tells where the program runs from, then opens that folder.
    static void showProgramFolder(QWidget *parent);
};
