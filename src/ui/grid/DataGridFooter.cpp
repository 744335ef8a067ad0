/*
 * Paints the summary's footer items along the grid's bottom, each under its column in whichever
 * band shows that column. It repaints when the summary recalculates or changes a text. It also
 * repaints when any band's sections resize or it scrolls sideways, since either moves the cells.
 */
#include "DataGridFooter.h"

#include "ui/grid/DataGridSummary.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

DataGridFooter::DataGridFooter(const DataGridSummary *summary, QList<QTableView *> bands, QWidget *parent)
    : QWidget(parent)
    , m_summary(summary)
    , m_bands(std::move(bands))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto repaint = [this] { update(); };
    connect(summary, &DataGridSummary::recalculated, this, repaint);
    connect(summary, &DataGridSummary::textChanged, this, repaint);
    for (QTableView *band : std::as_const(m_bands)) {
        connect(band->horizontalHeader(), &QHeaderView::sectionResized, this, repaint);
        connect(band->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    }
}

QSize DataGridFooter::sizeHint() const
{
    return {100, fontMetrics().height() + 10};
}

const QTableView *DataGridFooter::bandOf(int column) const
{
    for (const QTableView *band : m_bands) {
        // The same grid column index is checked in each band in turn; the first visible band that
        // does not hide it is used.
        if (!band->isHidden() && !band->isColumnHidden(column))
            return band;
    }
    return nullptr;
}

QRect DataGridFooter::cellRect(int column) const
{
    const QTableView *band = bandOf(column);
    if (!band)
        return {};
    const QWidget *viewport = band->viewport();
    // The band's viewport origin, mapped through global coordinates into this widget, is where the
    // band's section positions start.
    const int left = mapFromGlobal(viewport->mapToGlobal(QPoint(0, 0))).x();
    const int x = left + band->horizontalHeader()->sectionViewportPosition(column);
    const QRect cell(x, 0, band->columnWidth(column), height());
    // Clipping to the viewport cuts a column partly scrolled out, and one wholly out gives an
    // empty rect. Example: a viewport at x 200 and 300 wide, and a column at 450 and 100 wide,
    // gives 450 to 500.
    return cell.intersected(QRect(left, 0, viewport->width(), height()));
}

void DataGridFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().mid().color());
    painter.drawLine(rect().topLeft(), rect().topRight());
    const QList<DataGridFooterItem> &items = m_summary->items();
    for (qsizetype index = 0; index < items.size(); ++index) {
        const QString text = m_summary->text(int(index));
        const QRect cell = items[index].column >= 0 ? cellRect(items[index].column) : QRect();
        // Items with empty text, under no column or under a column not in view, are skipped.
        if (text.isEmpty() || cell.isEmpty())
            continue;
        // The box sits 2 pixels in from the cell's sides and 3 from its top and bottom, and the
        // text 4 more from each side.
        const QRect box = cell.adjusted(2, 3, -2, -3);
        painter.fillRect(box, palette().base());
        painter.setPen(palette().mid().color());
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(palette().text().color());
        // Text items read from the left; counts and sums are aligned right like numbers.
        const Qt::Alignment alignment = items[index].kind == DataGridFooterItem::Kind::Text
                                            ? Qt::AlignLeft
                                            : Qt::AlignRight;
        painter.drawText(box.adjusted(4, 0, -4, 0), alignment | Qt::AlignVCenter, text);
    }
}
