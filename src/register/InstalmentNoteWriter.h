#pragma once

#include "data/FisNoCounters.h"

#include <QDate>
#include <QString>

class TFrm_DataModule;

// Stores the notes of an instalment plan for the current debtor, one at a
// time, each with a tracking number of its own. The notes go into the
// register's transaction (the main window's Kaydet keeps them, Vazgeç drops
// them); each tracking number is drawn from the counter and committed at
// once, so the numbers never roll back and no other desk gets them.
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

    // Draws the next tracking number and posts the note at `position` with
    // it. Throws fb::Error with the client's text; a note that could not be
    // posted is dropped from the notes dataset again and its number given
    // back to the counter unless another desk has drawn since.
    void postNote(int position, QDate dueDate, qint64 cents);
    // After the last note: the notes are read again.
    void finish();

    // The plan expects consecutive numbers from the counter as it stood at
    // the first note; when another desk took one of them meanwhile, what to
    // tell the user, once for the whole plan. Empty otherwise.
    QString notice() const;

private:
    FisNoCounters::Drawn drawNumber();
    void giveBack(const FisNoCounters::Drawn &drawn);

    TFrm_DataModule &m_data;
    Plan m_plan;
    bool m_started = false;
    QString m_expected; // the number the next note should get
    QString m_taken;    // the first expected number another desk got
    QString m_first;
    QString m_last;
};
