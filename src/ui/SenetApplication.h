#pragma once

#include <QApplication>
#include <QElapsedTimer>

// The program's application object. An error that escapes a command, a grid
// or a timer is shown to the user in a message box and the program goes on:
// the event loop never meets an exception, so nothing typed is lost to one.
class SenetApplication : public QApplication
{
    Q_OBJECT
public:
    SenetApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void report(const QString &text);

    bool m_reporting = false;
    // A view that cannot read what it shows fails again on every repaint
    // while the server is away: the same text in quick succession is shown
    // once.
    QString m_lastText;
    QElapsedTimer m_lastReport;
};
