#pragma once

class QString;
class QWidget;

// The register's delete commands ask alike: with nothing to delete they say
// so, otherwise they ask the command's own question.
namespace RegisterDeletionQuestion {

// True when there is something to delete and the user answered Yes.
bool confirm(QWidget *parent, bool hasRows, const QString &question);

} // namespace RegisterDeletionQuestion
