#pragma once

#include <QDate>
#include <QString>

class TFrm_DataModule;

// Stores the notes of an instalment plan for the current debtor, one at a
// time, each with the next tracking number. The notes go into the
// register's transaction (the main window's Kaydet keeps them, Vazgeç drops
// them); each tracking number is written back and committed at once, so the
// instalments get consecutive numbers that never roll back.
class InstalmentNoteWriter
{
public:
    // What every note of the plan shares.
    struct Plan
    {
        QDate recordDate; // KAYIT_TARIHI
        QString currency; // PARA_BIRIMI
    };

    InstalmentNoteWriter(TFrm_DataModule &data, Plan plan);

    // The remark of the note at `position` (1 for the first).
    static QString remarkOf(int position);

    // Posts the note at `position` with the next tracking number. Throws
    // fb::Error with the client's text; a note that could not be posted is
    // dropped from the notes dataset again.
    void postNote(int position, QDate dueDate, qint64 cents);
    // Re-reads the posted note and consumes its tracking number, before the
    // next note draws one. Throws fb::Error; the note stays posted.
    void consumeTrackingNumber();
    // After the last note: the notes are read again.
    void finish();

private:
    TFrm_DataModule &m_data;
    Plan m_plan;
};
