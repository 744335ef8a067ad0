/*
 * Builds the same save request every time, proposing the last chosen name, and remembers a new
 * choice.
 */
#include "SpreadsheetSaveDialog.h"

#include "ui/FileDialogService.h"

using namespace Qt::StringLiterals;

QString SpreadsheetSaveDialog::ask(QWidget *parent)
{
    // askBeforeReplacing stays false, so an existing file is replaced without a question.
    const SaveFileRequest request{
        u"Excel'e Aktar"_s,
        m_lastFileName,
        {u"Microsoft Excel Belgesi (*.xls)"_s, u"Excel Çalışma Kitabı (*.xlsx)"_s, u"CSV Dosyası (*.csv)"_s},
        u"xls"_s,
    };
    const QString chosen = FileDialogService::saveFileName(parent, request);
    // A cancel keeps the previous proposal for next time.
    if (!chosen.isEmpty())
        m_lastFileName = chosen;
    return chosen;
}
