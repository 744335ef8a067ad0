#pragma once

#include "report/preview/ReportPreviewPresenter.h"

class CommandMap;
class QWidget;
class TFrm_DataModule_Rapor;

// The commands of the main window that open a report window rather than
// print at once: "Günlük Rapor" asks for its date range, "Senet Çıktı
// Tasarla" and "Rapor Çıktı Tasarla" open the defined reports window on
// the note or the report templates. What they print goes to the modal
// preview, from which the template can be opened in the designer.
class ReportWindowsMenu
{
public:
    ReportWindowsMenu(CommandMap &commands, TFrm_DataModule_Rapor &reports, QWidget *window);

private:
    void openDailyReport();
    void openDefinedReports(int mode);
    void design(QWidget *over);

    TFrm_DataModule_Rapor &m_reports;
    QWidget *m_window;
    ReportPreviewPresenter m_preview;
};
