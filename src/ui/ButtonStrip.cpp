/*
 * Gives a horizontal layout a solid background colour through the Window role of its own palette,
 * with small margins and spacing around the buttons.
 */
#include "ButtonStrip.h"

#include <QHBoxLayout>

ButtonStrip::ButtonStrip(const QColor &background, QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    m_row->setContentsMargins(4, 3, 4, 3);
    m_row->setSpacing(2);
}
