#pragma once

#include <QUrl>

class QWidget;

// The help menu's links to the maker and to the program's own folder, each
// handed to the desktop's default handler, and the two commands the window
// carries without placing them: the public identity-number query and the
// training video beside the program.
class MainWindowHelpCommands
{
public:
    static void openWebSite();
    // A new, empty message to the maker's support address.
    static void writeMail();
    static QUrl mailMessage();
    // Tells where the program runs from, then opens that folder.
    static void showProgramFolder(QWidget *parent);

    static QUrl identityQueryPage();
    static void openIdentityQuery();
    // "Tanitim.EXE" in the program's folder.
    static QString trainingVideoProgram();
    // Starts the training video program; says so when it cannot be started.
    static void runTrainingVideo(QWidget *parent);
};
