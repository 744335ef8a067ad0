#pragma once

#include "DueListConditions.h"
#include "NoteListTab.h"

class QMenu;

// The "Vadesi Gelenler Senetler" tab: every visit shows the unpaid notes
// due today; the "Kayıt Filtrele" menu narrows the list to a due-date
// period and to paid or unpaid notes, or shows every note.
class DueNotesTab : public NoteListTab
{
    Q_OBJECT
public:
    explicit DueNotesTab(fb::DataSource *notes, QWidget *parent = nullptr);

    QMenu *filterMenu() const { return m_filterMenu; }
    const DueListConditions &conditions() const { return m_conditions; }

    void visit() override;

signals:
    // The tab must become the visible one (each menu entry works on it).
    void showRequested();

protected:
    void searchRecords() override;

private:
    QMenu *createFilterMenu();
    void choosePeriod(DuePeriod period);
    void addPaidFlag(int paid);
    void showEveryNote();
    void readConditions();

    DueListConditions m_conditions;
    QMenu *m_filterMenu;
};
