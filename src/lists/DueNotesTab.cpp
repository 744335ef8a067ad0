/*
 * Implements the due-notes tab. It builds its filter menu from a table of period entries plus
 * paid, unpaid and no-filter actions, keeps the DueListConditions, and reloads the dataset through
 * NoteListTab::reload whenever they change. visit resets the list to unpaid notes due today.
 * Choosing a period, showing every note or searching first clears both the conditions and the
 * grid's filter row. A paid flag keeps both and adds to them.
 */
#include "DueNotesTab.h"

#include "fb/Dataset.h"
#include "ui/ThemeIcons.h"
#include "ui/grid/DataGrid.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

struct PeriodEntry
{
    QString caption;
    DuePeriod period;
    bool separatorAfter;
};

const QList<PeriodEntry> &periodEntries()
{
    // The entries appear in this order in the menu; separatorAfter draws a line after an entry,
    // grouping days, weeks, months and years.
    static const QList<PeriodEntry> entries = {
        {u"Vade Tarihi : Dün"_s, DuePeriod::Yesterday, false},
        {u"Vade Tarihi : Bugün"_s, DuePeriod::Today, false},
        {u"Vade Tarihi : Yarın"_s, DuePeriod::Tomorrow, true},
        {u"Vade Tarihi : Bu hafta içinde"_s, DuePeriod::ThisWeek, false},
        {u"Vade Tarihi : Bir sonraki hafta"_s, DuePeriod::NextWeek, true},
        {u"Vade Tarihi : Bu ay içinde"_s, DuePeriod::ThisMonth, false},
        {u"Vade Tarihi : Bir sonraki ay"_s, DuePeriod::NextMonth, true},
        {u"Vade Tarihi : Bu yıl içinde"_s, DuePeriod::ThisYear, false},
        {u"Vade Tarihi : Bir sonraki yıl"_s, DuePeriod::NextYear, true},
    };
    return entries;
}

} // namespace

DueNotesTab::DueNotesTab(fb::DataSource *notes, QWidget *parent)
    : NoteListTab(notes, {u"VADESİ GELEN SENETLER"_s, QColor(156, 238, 105), {u"appointment-soon"_s, u"x-office-calendar"_s}},
                  u"ID"_s, parent)
    , m_filterMenu(createFilterMenu())
{
    grid()->setObjectName(u"dueNotesList"_s);
    // Added before addSearchAndExport, so the filter button comes before the search and export
    // buttons in the header row.
    QToolButton *filter = addHeaderButton(u"Kayıt Filtrele"_s, ThemeIcons::themed({u"view-filter"_s, u"view-sort"_s}));
    filter->setMenu(m_filterMenu);
    // InstantPopup opens the menu on any click of the button.
    filter->setPopupMode(QToolButton::InstantPopup);
    addSearchAndExport();
}

QMenu *DueNotesTab::createFilterMenu()
{
    auto *menu = new QMenu(this);
    for (const PeriodEntry &entry : periodEntries()) {
        const DuePeriod period = entry.period;
        // The period is captured by value, so each action keeps its own entry's period.
        menu->addAction(entry.caption, this, [this, period] { choosePeriod(period); });
        if (entry.separatorAfter)
            menu->addSeparator();
    }
    // Each click adds another flag, so choosing paid and then unpaid empties the list.
    menu->addAction(u"Ödenenler"_s, this, [this] { addPaidFlag(1); });
    menu->addAction(u"Ödenmeyenler"_s, this, [this] { addPaidFlag(0); });
    menu->addSeparator();
    menu->addAction(u"Filtre Yok"_s, this, &DueNotesTab::showEveryNote);
    return menu;
}

void DueNotesTab::visit()
{
    m_conditions.clear();
    // Due today and unpaid (flag 0).
    m_conditions.setPeriod(DuePeriod::Today);
    m_conditions.addPaidFlag(0);
    grid()->clearFilter();
    readConditions();
}

void DueNotesTab::choosePeriod(DuePeriod period)
{
    // Emitted first, so the tab is the visible one before it reloads.
    emit showRequested();
    m_conditions.clear();
    m_conditions.setPeriod(period);
    grid()->clearFilter();
    readConditions();
}

void DueNotesTab::addPaidFlag(int paid)
{
    // The flag narrows what the list shows now, the entries typed into the
    // filter row included.
    emit showRequested();
    m_conditions.addPaidFlag(paid);
    readConditions();
}

void DueNotesTab::showEveryNote()
{
    emit showRequested();
    m_conditions.clear();
    grid()->clearFilter();
    readConditions();
}

void DueNotesTab::searchRecords()
{
    // Unlike the base search, this also drops the conditions, so the search covers every note.
    m_conditions.clear();
    grid()->clearFilter();
    readConditions();
    focusNameFilter();
}

void DueNotesTab::readConditions()
{
    reload([this] {
        // The date and the locale's first weekday are read at each reload, so a tab left open past
        // midnight uses the new day at its next reload.
        m_conditions.reopen(*dataset(), QDate::currentDate(), QLocale().firstDayOfWeek());
    });
}
