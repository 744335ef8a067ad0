/*
 * Sends every message box through one function. When a test has installed a responder, show builds
 * a MessageRequest from its arguments and returns the responder's button without opening a window.
 * Otherwise it opens a modal QMessageBox whose default is the first present button in
 * kButtonOrder. The responder lives in one function-local static that show and setResponder share;
 * setResponder hands back the one it replaced, so a scoped responder can put it back.
 */
#include "MessageService.h"

#include <QPushButton>

namespace {

// Built on first call, so the responder is empty until something sets it.
MessageService::Responder &currentResponder()
{
    static MessageService::Responder responder;
    return responder;
}

// Standard buttons in the order the program's boxes list them, so that the
// first one present becomes the default as it does in the boxes users know.
constexpr QMessageBox::StandardButton kButtonOrder[] = {
    QMessageBox::Ok,     QMessageBox::Yes,   QMessageBox::YesToAll, QMessageBox::No,
    QMessageBox::NoToAll, QMessageBox::Cancel, QMessageBox::Abort,  QMessageBox::Retry,
    QMessageBox::Ignore, QMessageBox::Close,  QMessageBox::Save,   QMessageBox::Discard,
};

// Scans in the program's order rather than flag order: Yes|No gives Yes, No|Cancel gives No, and a
// set holding none of the listed buttons gives NoButton.
QMessageBox::StandardButton firstButton(QMessageBox::StandardButtons buttons)
{
    for (const auto button : kButtonOrder) {
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

} // namespace

QMessageBox::StandardButton MessageService::show(QWidget *parent, const QString &text,
                                                 const QString &caption, QMessageBox::Icon icon,
                                                 QMessageBox::StandardButtons buttons)
{
    // An empty std::function tests false, so a cleared responder falls through to the real box.
    if (const Responder &responder = currentResponder())
        return responder(MessageRequest{text, caption, icon, buttons});

    QMessageBox box(icon, caption, text, buttons, parent);
    if (const auto first = firstButton(buttons); first != QMessageBox::NoButton)
        box.setDefaultButton(first);
    // exec returns the clicked standard button as an int, which is cast back here.
    return QMessageBox::StandardButton(box.exec());
}

MessageService::Responder MessageService::setResponder(Responder responder)
{
    // Stores the new responder and returns the old one in one step.
    return std::exchange(currentResponder(), std::move(responder));
}
