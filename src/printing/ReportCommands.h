#pragma once

#include <QString>
#include <QStringList>

class TFrm_DataModule_Rapor;

namespace fb {
class DataSource;
} // namespace fb

// The commands of the "Rapor" menu that print a shipped report, and the
// due-notes window's "&Yazdır". Each binds what its template reads, loads
// the template from "Rapor" beside the program and returns once the report's
// presenter is done. None shows a message of its own: a missing template
// gives an empty report, and so does a list with no rows.
//
// The debtor documents re-read the current debtor's notes and collections
// first. The list reports read the database through Tbl_Rapor1, which is open
// only while the report is shown. "Vadesi Gelenler Senetler" prints the main
// window's due list exactly as far as its filter narrows it: whoever runs it
// puts the list in the state to print.
class ReportCommands
{
public:
    explicit ReportCommands(TFrm_DataModule_Rapor &reports) : m_reports(reports) {}

    // The captions this class runs, in menu order.
    static QStringList captions();
    // The documents about the current debtor, as opposed to company-wide lists.
    static bool isDebtorDocument(const QString &caption);

    // Runs the command of exactly this caption; false when none has it.
    bool run(const QString &caption);

    // "&Yazdır" of the due-notes window: that window's list, as its filter
    // row narrows it. Fr_Vadesi_Gelen stays bound to it afterwards.
    void printDueNotesWindowList();

private:
    void printDebtorDocument(const QString &fileName, bool printSelection);
    void printList(const QString &fileName, const QStringList &statement, bool beforeToday);
    void printDueList(const QString &fileName, fb::DataSource &dueNotes);

    TFrm_DataModule_Rapor &m_reports;
};
