/*
 * Adds a drop-down button to EditorDate that opens a calendar popup. The popup holds Temizle,
 * Şimdi and Bugün buttons. Opening the popup selects the typed date, or today. Every way of
 * choosing goes through take, which hides the popup, sets the value and asks for a commit that
 * stays in place. Because take acts only while the popup is visible, a second report of the same
 * pick is ignored.
 */
#include "CalendarDateEditor.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CalendarDateEditor::CalendarDateEditor(QWidget *parent)
    : EditorDate(parent)
    , m_popup(new QFrame(this, Qt::Popup))
    , m_calendar(new QCalendarWidget(m_popup))
{
    auto *dropDown = new QToolButton(this);
    dropDown->setArrowType(Qt::DownArrow);
    dropDown->setToolTip(u"Takvimden seçmek için tıklayınız"_s);
    dropDown->setFocusPolicy(Qt::NoFocus); // the typed date keeps the focus
    dropDown->setAutoRaise(true);
    dropDown->setCursor(Qt::ArrowCursor);
    row()->addWidget(dropDown);
    connect(dropDown, &QToolButton::clicked, this, &CalendarDateEditor::showCalendar);

    m_popup->setFrameShape(QFrame::StyledPanel);
    // The Turkish locale gives Turkish month and day names and the locale's first day of the week.
    m_calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // clicked covers a mouse pick; activated covers Enter and double click, which may also report
    // clicked, so take can run twice.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) { take(date); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate date) { take(date); });

    auto *buttons = new QHBoxLayout;
    // value is a callable copied into the connection and run at click time, so Bugün gives the
    // date of the click, not the date the editor was built.
    const auto addButton = [&](const QString &caption, auto value) {
        auto *button = new QPushButton(caption, m_popup);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, value] { take(value()); });
        buttons->addWidget(button);
    };
    // An empty QVariant clears the date.
    addButton(u"Temizle"_s, [] { return QVariant(); });
    // Both Şimdi and Bugün give today's date; Şimdi takes it from the current date and time.
    addButton(u"Şimdi"_s, [] { return QVariant(QDateTime::currentDateTime().date()); });
    addButton(u"Bugün"_s, [] { return QVariant(QDate::currentDate()); });
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_calendar);
    layout->addLayout(buttons);
}

void CalendarDateEditor::showCalendar()
{
    const Result typed = result();
    // A typed date that is accepted and valid is preselected; otherwise today is.
    m_calendar->setSelectedDate(typed.isAccepted() && typed.value.toDate().isValid() ? typed.value.toDate()
                                                                                     : QDate::currentDate());
    m_popup->adjustSize();
    // Placed just below the editor's bottom-left corner, in screen coordinates.
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
    // Focus goes to the calendar so that arrow keys and Enter work in it.
    m_calendar->setFocus();
}

void CalendarDateEditor::take(const QVariant &date)
{
    // A double click reports the same pick twice; the first one ends the edit.
    if (!m_popup->isVisible())
        return;
    // Hidden before the value is set, so a repeated report arriving later finds the popup closed
    // and returns.
    m_popup->hide();
    setValue(date);
    emit commitRequested(Move::Stay);
}
