#pragma once

#include <QMessageBox>
#include <QString>

// One message box the program asks for: what MessageService shows, or hands
// to a responder instead.
struct MessageRequest
{
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};
