/*
 * Runs one spreadsheet export under a window-modal progress dialog. The report lambda feeds
 * write's progress into the dialog and tells write whether to go on. Afterwards the dialog is
 * closed before any message box: information when the list spread over several sheets, the error's
 * text when SpreadsheetExportError is thrown.
 */
#include "SpreadsheetExportRun.h"

#include "spreadsheet/SpreadsheetExport.h"
#include "spreadsheet/SpreadsheetExportError.h"
#include "ui/MessageService.h"

#include <QApplication>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

namespace {

// A short list is written before a dialog could even be seen.
constexpr int kProgressDelayMs = 400;

} // namespace

bool SpreadsheetExportRun::run(QWidget *parent, const SpreadsheetContent &content, const QString &fileName)
{
    // A range of 0 to 0 shows a busy indicator until the first report gives a total.
    QProgressDialog progress(u"Liste yazılıyor..."_s, u"Vazgeç"_s, 0, 0, parent);
    progress.setWindowTitle(u"Excel'e Aktar"_s);
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when writing takes longer than this delay.
    progress.setMinimumDuration(kProgressDelayMs);
    // With auto reset and auto close off, reaching the maximum does not hide or reset the dialog;
    // it stays until closed below.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // Reports whether to go on: true until Vazgeç has been pressed.
    const auto report = [&progress](qint64 written, qint64 total) {
        if (total > 0 && progress.maximum() != int(total))
            progress.setMaximum(int(total));
        progress.setValue(int(written)); // lets the window answer, the cancel button too
        return !progress.wasCanceled();
    };
    const QString title = QApplication::applicationDisplayName();
    try {
        const SpreadsheetExport::Result result = SpreadsheetExport::write(content, fileName, report);
        // Closed first so that the message does not open on top of the progress dialog.
        progress.close();
        // A cancelled export, or one that fits one sheet, shows nothing; for example, a sheetCount
        // of 3 reads "3 sayfaya yazıldı".
        if (result.completed && result.sheetCount > 1)
            MessageService::show(parent,
                                 u"Liste bir sayfaya sığmadığı için %1 sayfaya yazıldı:\n%2"_s.arg(result.sheetCount)
                                     .arg(fileName),
                                 title, QMessageBox::Information);
        return result.completed;
    } catch (const SpreadsheetExportError &error) {
        progress.close();
        MessageService::show(parent, error.message(), title, QMessageBox::Critical);
        return false;
    }
}
