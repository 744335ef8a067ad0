/*
 * Lays out footer buttons in one horizontal layout owned by the row widget, and finds them again
 * by caption.
 */
#include "WindowButtonRow.h"

#include <QHBoxLayout>
#include <QPushButton>

WindowButtonRow::WindowButtonRow(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    // 8 pixels on the left and right, none above or below.
    m_row->setContentsMargins(8, 0, 8, 0);
}

QPushButton *WindowButtonRow::add(const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    // Without auto default, a focused button does not take Enter, so only the window's chosen
    // default acts on it.
    button->setAutoDefault(false);
    button->setMinimumWidth(100);
    m_row->addWidget(button);
    return button;
}

void WindowButtonRow::addStretch()
{
    m_row->addStretch(1);
}

void WindowButtonRow::addWidget(QWidget *widget)
{
    m_row->addWidget(widget);
}

QPushButton *WindowButtonRow::button(const QString &caption) const
{
    // findChildren searches recursively, so buttons inside widgets added with addWidget are found
    // too; with equal captions, the first one found wins.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}
