#pragma once

#include "ui/MessageRequest.h"

#include <QMessageBox>
#include <functional>

class QWidget;

// Every message box of the program passes through here, so that one place
// decides how it looks and tests can read and answer it without a window.
class MessageService
{
public:
    using Responder = std::function<QMessageBox::StandardButton(const MessageRequest &)>;

    // Shows a modal box (the first button is the default) and returns the
    // button chosen; with a responder set, asks the responder instead.
    static QMessageBox::StandardButton show(QWidget *parent, const QString &text, const QString &caption,
                                            QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    // Replaces the responder (an empty one shows real boxes again) and
    // returns the one it replaced.
    static Responder setResponder(Responder responder);
};
