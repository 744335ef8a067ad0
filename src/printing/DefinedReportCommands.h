#pragma once

#include <QString>

class TFrm_DataModule_Rapor;

// "Yazdır" and "Çıktı Tasarla" of the defined reports window, for any
// template file the user picked: the print selection as Fr_Senet_Tutar,
// the standard binding and the balance list as Fr_Rapor. Fr_R1 is left as
// the last command bound it. An empty path stands for no file chosen: the
// report is then empty.
class DefinedReportCommands
{
public:
    explicit DefinedReportCommands(TFrm_DataModule_Rapor &reports) : m_reports(reports) {}

    // "Yazdır": re-reads the debtor's notes and collections fully, then
    // presents the template over the fresh print selection.
    void print(const QString &templatePath);

    // "Çıktı Tasarla" up to the designer: re-reads only the current note and
    // collection, and loads the template into frxReport1 with Fr_Senet_Tutar
    // on all the debtor's notes, so the designer shows them rather than the
    // print selection.
    void loadForDesign(const QString &templatePath);

private:
    void bindAndLoad(const QString &templatePath);

    TFrm_DataModule_Rapor &m_reports;
};
