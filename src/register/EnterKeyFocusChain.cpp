/*
 * Filters the key presses of each chained widget but the last, turning Return and Enter into a
 * move of focus to the next widget.
 */
#include "EnterKeyFocusChain.h"

#include <QKeyEvent>

EnterKeyFocusChain::EnterKeyFocusChain(const QList<QWidget *> &chain, QObject *parent)
    : QObject(parent)
{
    for (QWidget *widget : chain)
        m_chain.append(widget);
    // The last widget gets no filter, so Enter there does whatever that widget or its window makes
    // of it.
    for (qsizetype i = 0; i + 1 < m_chain.size(); ++i)
        m_chain.at(i)->installEventFilter(this);
}

bool EnterKeyFocusChain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    for (qsizetype i = 0; i + 1 < m_chain.size(); ++i) {
        if (m_chain.at(i) != watched)
            continue;
        // A next widget already destroyed leaves the focus where it is, but the key is still
        // consumed.
        if (QWidget *next = m_chain.at(i + 1))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}
