#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Esc leaves the program from anywhere in the main window, except where the
// focus is in a text entry of it (a debtor field being edited, a filter row
// entry): there Esc keeps its usual meaning of dropping what was typed, and
// the exit shortcut does not take the key away.
class MainWindowEscapeGuard : public QObject
{
    Q_OBJECT
public:
    explicit MainWindowEscapeGuard(QWidget *window);
    ~MainWindowEscapeGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
};
