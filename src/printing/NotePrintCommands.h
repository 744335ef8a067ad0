#pragma once

#include <QString>

class TFrm_DataModule_Rapor;
struct NotePrintLayout;

// The commands of the "Senet Yazdır" menu: each prints the current debtor's
// print selection (its notes flagged "True", by due date) on one note
// layout and returns once the report's presenter is done. They show no
// message box of their own; an empty selection or a missing template simply
// gives an empty report. Notes whose currency does not suit the layout's
// wording still print, with a warning beside the pages.
class NotePrintCommands
{
public:
    explicit NotePrintCommands(TFrm_DataModule_Rapor &reports) : m_reports(reports) {}

    // The numbered layouts, 1 to 24; another number throws std::out_of_range.
    void Senet_Yazdir(int number);
    // "Senet A4 (Döviz)": as the numbered layouts, but the selection's totals
    // are neither re-read nor bound, so Fr_R1 keeps its last binding.
    void Senet_A4_Doviz_Yazdir();

    // Runs the command of the menu item with exactly this caption; false when
    // no layout has it.
    bool run(const QString &caption);

private:
    void print(const NotePrintLayout &layout, bool withTotals);

    TFrm_DataModule_Rapor &m_reports;
};
