/*
 * Paints a line of per-column texts under a table. Each text is drawn into the rectangle of its
 * header section, mapped into this widget's coordinates. Signals from the model and the view's
 * horizontal header only schedule a repaint, and the texts are asked again from text() at paint
 * time. A derived class supplies text() and may override alignment().
 */
#include "ColumnFooterStrip.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

ColumnFooterStrip::ColumnFooterStrip(QTableView *view, const QAbstractItemModel *model, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
{
    // Every signal only schedules a repaint, so many changes in a row cost one paint.
    const auto repaint = [this] { update(); };
    connect(model, &QAbstractItemModel::modelReset, this, repaint);
    connect(model, &QAbstractItemModel::dataChanged, this, repaint);
    connect(model, &QAbstractItemModel::rowsInserted, this, repaint);
    connect(model, &QAbstractItemModel::rowsRemoved, this, repaint);
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, repaint);
    connect(view->horizontalHeader(), &QHeaderView::geometriesChanged, this, repaint);
}

Qt::Alignment ColumnFooterStrip::alignment(int) const
{
    return Qt::AlignRight;
}

QSize ColumnFooterStrip::sizeHint() const
{
    // The height is one line of text plus 10 pixels, which leaves room for the top rule and
    // vertical centring.
    return {m_view->sizeHint().width(), fontMetrics().height() + 10};
}

QRect ColumnFooterStrip::cellRect(int column) const
{
    const QHeaderView *header = m_view->horizontalHeader();
    const QPoint sectionStart(header->sectionViewportPosition(column), 0);
    // The section position is in the view's viewport coordinates. Passing it through global
    // coordinates places it correctly wherever this widget sits relative to the view.
    const int left = mapFromGlobal(m_view->viewport()->mapToGlobal(sectionStart)).x();
    // The 4-pixel inset on each side keeps a right-aligned figure off the column's edge.
    return QRect(left, 0, header->sectionSize(column), height()).adjusted(4, 0, -4, 0);
}

void ColumnFooterStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().topLeft(), rect().topRight());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::Text));
    const int columns = m_view->horizontalHeader()->count();
    for (int column = 0; column < columns; ++column) {
        const QString shown = text(column);
        // Columns with empty text are skipped. Their rectangles are never computed.
        if (!shown.isEmpty())
            painter.drawText(cellRect(column), alignment(column) | Qt::AlignVCenter, shown);
    }
}
