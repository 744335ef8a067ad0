#pragma once

#include "ui/OpenFileRequest.h"
#include "ui/SaveFileRequest.h"

#include <functional>

class QWidget;

// Every file dialog of the program that the user answers with a file name
// passes through here, so tests can answer it as a person would without a
// window, the way MessageService answers message boxes.
class FileDialogService
{
public:
    // The chosen file name; empty when the user cancelled.
    using Responder = std::function<QString(const SaveFileRequest &)>;
    using OpenResponder = std::function<QString(const OpenFileRequest &)>;

    // Shows a modal save dialog; with a responder set, asks it instead.
    // When the request says so, an existing file is replaced only after a
    // yes to "… zaten var. Üzerine yazılsın mı?"; a no asks for a name again.
    static QString saveFileName(QWidget *parent, const SaveFileRequest &request);

    // Replaces the responder (an empty one shows real dialogs again) and
    // returns the one it replaced.
    static Responder setResponder(Responder responder);

    // Shows a modal dialog choosing an existing file; with an open
    // responder set, asks it instead.
    static QString openFileName(QWidget *parent, const OpenFileRequest &request);
    static OpenResponder setOpenResponder(OpenResponder responder);

private:
    static QString chooseSaveFileName(QWidget *parent, const SaveFileRequest &request);
};
