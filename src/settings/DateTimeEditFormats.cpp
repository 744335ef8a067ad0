/*
 * Installs one application-wide filter object, parented to the application. On each polish event
 * it rewrites the displayFormat property of every QDateTimeEdit whose format equals one of its
 * locale's short or long date, time or date-time formats.
 */
#include "settings/DateTimeEditFormats.h"

#include "settings/RegionalFormat.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

void DateTimeEditFormats::installOnApplication()
{
    // The QPointer clears itself when the filter is destroyed with its application, so a later
    // application gets a new filter.
    static QPointer<DateTimeEditFormats> installed;
    QCoreApplication *application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = new DateTimeEditFormats(application);
    application->installEventFilter(installed);
}

QString DateTimeEditFormats::programFormat(const QString &format, const QLocale &locale)
{
    const QString date = RegionalFormat::datePattern.toString();
    const QString time = RegionalFormat::timePattern.toString();
    for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        if (format == locale.dateFormat(type))
            return date;
        if (format == locale.timeFormat(type))
            return time;
        // A locale's default date-time format becomes the date pattern, a space and the time
        // pattern.
        if (format == locale.dateTimeFormat(type))
            return date + u' ' + time;
    }
    return format;
}

bool DateTimeEditFormats::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && watched->inherits("QDateTimeEdit")) {
        const QString format = watched->property("displayFormat").toString();
        const QString wanted = programFormat(format, watched->property("locale").value<QLocale>());
        if (wanted != format)
            watched->setProperty("displayFormat", wanted);
    }
    // The event is never consumed; the editor still handles its own polish.
    return QObject::eventFilter(watched, event);
}
