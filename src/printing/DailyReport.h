#pragma once

#include <QDate>
#include <QString>

class TFrm_DataModule_Rapor;

// "Günlük Rapor": the notes registered and the collections dated between two
// days, both days included, in the template "Gunluk_Rapor.fr3" of the report
// folder. Fr_Rapor_Ust holds the notes with their debtors, ordered by debtor
// name and due date; Fr_Rapor_Alt the collections, by debtor name and date.
// The template reads the range as the variables Baslangic_Tarihi and
// Bitis_Tarihi, and the letterhead from Fr_Firma. The two report queries
// are open only while the report is being presented.
class DailyReport
{
public:
    static inline const QString templateFileName = QStringLiteral("Gunluk_Rapor.fr3");
    static inline const QString startVariable = QStringLiteral("Baslangic_Tarihi");
    static inline const QString endVariable = QStringLiteral("Bitis_Tarihi");

    // The select statements, with the range as the parameters TARIH1 and TARIH2.
    static QString notesSelect();
    static QString collectionsSelect();

    explicit DailyReport(TFrm_DataModule_Rapor &reports) : m_reports(reports) {}

    // A start after the end gives empty lists. A date that is not valid
    // throws std::invalid_argument before anything is read: callers tell the
    // user first.
    void print(const QDate &start, const QDate &end);

private:
    TFrm_DataModule_Rapor &m_reports;
};
