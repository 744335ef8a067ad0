#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Enter in one of the chained widgets moves the focus to the next widget of
// the chain and goes no further, so it neither presses a button nor reaches
// the window. The last widget of the chain only receives the focus.
class EnterKeyFocusChain : public QObject
{
    Q_OBJECT
public:
    explicit EnterKeyFocusChain(const QList<QWidget *> &chain, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> m_chain;
};
