#pragma once

#include "ui/grid/DataGridColumn.h"

#include <QList>

// The columns of the main window's debtor list ("Senet Borçlu  Listesi"):
// the picture and the debtor's name fixed at the left, the telephones at
// the right, the rest scrolling.
namespace DebtorListColumns {

QList<DataGridColumn> columns(const QIcon &rowPicture);

} // namespace DebtorListColumns
