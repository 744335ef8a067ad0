/*
 * Gives each kind of administration message a fixed caption and icon and hands it to
 * MessageService; only database errors use the application's display name as their caption.
 */
#include "AdminMessages.h"

#include "fb/Error.h"
#include "ui/MessageService.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace AdminMessages {

void information(QWidget *parent, const QString &text)
{
    MessageService::show(parent, text, u"Bilgi"_s, QMessageBox::Information);
}

void databaseError(QWidget *parent, const fb::Error &error)
{
    MessageService::show(parent, error.message(), QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
}

void warning(QWidget *parent, const QString &text)
{
    MessageService::show(parent, text, u"Uyarı"_s, QMessageBox::Warning);
}

} // namespace AdminMessages
