#pragma once

#include "ui/editors/EditorDate.h"

class QFrame;
class QCalendarWidget;

// A typed date with a drop-down calendar that also offers to clear the date
// or to take the current one; a date picked there is taken at once.
class CalendarDateEditor : public EditorDate
{
    Q_OBJECT
public:
    explicit CalendarDateEditor(QWidget *parent = nullptr);

    void showCalendar();
    QFrame *calendarPopup() const { return m_popup; }

private:
    void take(const QVariant &date);

    QFrame *m_popup;
    QCalendarWidget *m_calendar;
};
