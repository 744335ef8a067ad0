#pragma once

#include "ui/grid/DataGridColumn.h"

#include <QList>

// The columns of the two company-wide note lists of the main window, over
// the debtor-note join: the debtor's name and the due date fixed at the
// left, the amount and its state fixed at the right, the rest scrolling.
namespace NoteListColumns {

QList<DataGridColumn> columns(const QIcon &rowPicture);

} // namespace NoteListColumns
