#pragma once

#include "printing/ReportCommands.h"
#include "report/preview/ReportPreviewPresenter.h"

#include <functional>

class CommandMap;
class QWidget;
class TFrm_DataModule_Rapor;

// The report commands of the "Rapor" menu, wherever the menu opens, and the
// print of the due-notes window: each shows its report in the modal
// preview, from which the template can be opened in the designer. Before
// "Vadesi Gelenler Senetler" prints, the main window shows its due tab, so
// the report holds the notes that tab shows. A failure the command cannot get
// past (the database refusing the query, a file that is no template) is shown
// as a message and the windows stay as they were.
class ReportMenu
{
public:
    // `showDueTab` makes the due tab the main window's active list.
    ReportMenu(CommandMap &commands, TFrm_DataModule_Rapor &reports, QWidget *window,
               std::function<void()> showDueTab);

    // "&Yazdır" of the due-notes window `dueNotesWindow`, over which a
    // failure is reported.
    void printDueNotesWindowList(QWidget *dueNotesWindow);

private:
    void print(const QString &caption);
    void runReporting(QWidget *window, const std::function<void()> &command);

    TFrm_DataModule_Rapor &m_reports;
    QWidget *m_window;
    std::function<void()> m_showDueTab;
    ReportPreviewPresenter m_preview;
    ReportCommands m_commands;
};
