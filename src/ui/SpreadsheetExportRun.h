#pragma once

#include <QString>

class QWidget;
struct SpreadsheetContent;

// Writes a list to the file the user chose, as a window's export command
// does: a progress dialog with "Vazgeç" while a long list is written (the
// window keeps answering), the reason in a message when the file cannot be
// written, and a word when the list needed more than one sheet. A
// cancelled or failed export leaves no file behind and the list unchanged.
namespace SpreadsheetExportRun {

// True when the file was written whole.
bool run(QWidget *parent, const SpreadsheetContent &content, const QString &fileName);

} // namespace SpreadsheetExportRun
