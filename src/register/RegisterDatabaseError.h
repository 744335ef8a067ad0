#pragma once

namespace fb { class Error; }
class QString;
class QWidget;

// The standard error box of the register's commands and entry windows: the
// database client's own text under the program's name, led by a Turkish
// explanation when another desk holds, changed or deleted the row or a key
// of the data refused it. The command that met the error stops where it was.
namespace RegisterDatabaseError {

QString text(const fb::Error &error);

void show(QWidget *parent, const fb::Error &error);

} // namespace RegisterDatabaseError
