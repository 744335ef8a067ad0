#pragma once

#include <QString>

namespace fb { class Error; }
class QWidget;

// The message boxes the administration windows share, all through
// MessageService.
namespace AdminMessages {

// A notice with caption "Bilgi" and the information icon.
void information(QWidget *parent, const QString &text);
// The database client's own text under the program's name; the command that
// met it stops where it was.
void databaseError(QWidget *parent, const fb::Error &error);
// A refusal with the reason, caption "Uyarı".
void warning(QWidget *parent, const QString &text);

} // namespace AdminMessages
