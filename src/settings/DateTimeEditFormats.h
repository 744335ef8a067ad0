#pragma once

#include <QObject>

class QLocale;

// Qt's own date and time editors take their display format from the locale,
// and no locale of Qt's writes dates as the program does: the Turkish one
// gives "5.03.2024" and a time zone after the long time. Watching the
// application, this gives every date or time editor that still shows a
// locale's default format the program's own ("dd.MM.yyyy", "HH:mm:ss") as it
// is first polished; a format set on purpose stays. It goes by class and
// property names, so this library needs no widgets.
class DateTimeEditFormats : public QObject
{
    Q_OBJECT
public:
    // On the running application, once however often it is called; nothing
    // without an application.
    static void installOnApplication();

    // The program's format for an editor showing `format` under `locale`;
    // `format` itself when it is not one of the locale's defaults.
    static QString programFormat(const QString &format, const QLocale &locale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
