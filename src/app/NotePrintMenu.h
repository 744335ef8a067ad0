#pragma once

#include "report/preview/ReportPreviewPresenter.h"
#include "printing/NotePrintCommands.h"

class CommandMap;
class QWidget;
class TFrm_DataModule_Rapor;

// The "Senet Yazdır" menu of the main window, in all three places it opens:
// each layout prints the current debtor's print selection into the modal
// preview, from which the template can be opened in the designer. A failure
// the print command cannot get past (the database refusing a re-read, a
// template file that is no template) is shown as a message and the window
// stays as it was.
class NotePrintMenu
{
public:
    NotePrintMenu(CommandMap &commands, TFrm_DataModule_Rapor &reports, QWidget *window);

private:
    void print(const QString &caption);

    TFrm_DataModule_Rapor &m_reports;
    QWidget *m_window;
    ReportPreviewPresenter m_preview;
    NotePrintCommands m_commands;
};
