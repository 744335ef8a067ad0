/*
 * Tool button whose menu picks a report colour from a colour dialog or, when allowed, no colour.
 * It shows the colour as a swatch icon and its hex name, and emits colorPicked only for a choice
 * made in the menu, never for setColor.
 */
#include "ColorButton.h"

#include <QColorDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

ColorButton::ColorButton(bool allowNone, QWidget *parent) : QToolButton(parent)
{
    setPopupMode(InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(28, 14));
    auto *menu = new QMenu(this);
    menu->addAction(u"Renk Seç…"_s, this, &ColorButton::pickColor);
    if (allowNone)
        menu->addAction(u"Renksiz"_s, this, [this] { pick(ReportColor(ReportColor::noneValue)); });
    setMenu(menu);
    // Draws the swatch for the starting colour.
    setColor(m_color);
}

void ColorButton::setColor(const ReportColor &color)
{
    m_color = color;
    QPixmap swatch(iconSize());
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    const QRect box = swatch.rect().adjusted(0, 0, -1, -1);
    const QColor shown = color.toColor();
    if (shown.isValid()) {
        painter.fillRect(box, shown);
    } else {
        painter.fillRect(box, Qt::white);
        painter.setPen(QColor(0xD0, 0x30, 0x30));
        painter.drawLine(box.bottomLeft(), box.topRight());
    }
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(box);
    painter.end();
    setIcon(swatch);
    setText(shown.isValid() ? shown.name().toUpper() : u"Renksiz"_s);
}

void ColorButton::pickColor()
{
    // Opens on white when there is no colour; cancelling gives an invalid colour and changes
    // nothing.
    const QColor initial = m_color.toColor().isValid() ? m_color.toColor() : QColor(Qt::white);
    const QColor chosen = QColorDialog::getColor(initial, this, u"Renk Seç"_s);
    if (chosen.isValid())
        pick(ReportColor::fromRgb(chosen));
}

void ColorButton::pick(const ReportColor &color)
{
    setColor(color);
    emit colorPicked(color);
}
