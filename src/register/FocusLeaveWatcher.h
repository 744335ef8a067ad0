#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Tells when the keyboard focus moves from a widget inside `area` to another
// widget of the same window. Focus going to a popup, a menu, a dialog or a
// message box, or leaving the application, is not leaving the area: the
// user comes back from those.
class FocusLeaveWatcher : public QObject
{
    Q_OBJECT
public:
    explicit FocusLeaveWatcher(QWidget *area, QObject *parent = nullptr);

signals:
    void focusLeft();

private:
    void onFocusChanged(QWidget *old, QWidget *now);
    bool contains(const QWidget *widget) const;

    QPointer<QWidget> m_area;
};
