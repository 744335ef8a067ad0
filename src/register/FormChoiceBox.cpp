/*
 * Replaces the combo box's styled painting with a plain frame, the current text and a small
 * triangle, and widens the popup list to the longest item before it opens.
 */
#include "FormChoiceBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int arrowWidth = 7;
constexpr int padding = 2;

} // namespace

FormChoiceBox::FormChoiceBox(QWidget *parent)
    : QComboBox(parent)
{
}

void FormChoiceBox::showPopup()
{
    int widest = 0;
    // Measured in the box's own font each time the popup opens, so items added later are counted.
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, fontMetrics().horizontalAdvance(itemText(i)));
    // Room for the list's own margins and a scroll bar.
    view()->setMinimumWidth(qMax(width(), widest + 32));
    QComboBox::showPopup();
}

void FormChoiceBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the one-pixel antialiased border falls on whole pixels.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor border = hasFocus() ? palette().color(QPalette::Highlight) : QColor(0xc8, 0xbd, 0x8c);
    painter.setPen(border);
    painter.drawRect(frame);

    // The text stops 11 pixels short of the right edge (the arrow's 7 plus twice the padding), so
    // it never runs under the arrow.
    const QRect textArea = rect().adjusted(padding + 1, 0, -(arrowWidth + 2 * padding), 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, currentText());

    const qreal right = width() - padding - 1.5;
    const qreal middle = height() / 2.0;
    QPainterPath arrow;
    // A downward triangle 7 wide and 4 high, centred vertically near the right edge.
    arrow.moveTo(right - arrowWidth, middle - 2);
    arrow.lineTo(right, middle - 2);
    arrow.lineTo(right - arrowWidth / 2.0, middle + 2);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(0x70, 0x70, 0x70));
}
