/*
 * Paints each cell of the grid's tree view according to the row kind stored in column 0's item
 * data. Category cells get bold text on their own ground. Caption cells are indented by depth, get
 * an arrow when they are parents, and get a marker when they are current. Value cells are coloured
 * by the item's and the view's enabled state and aligned as the item asks. Every kind ends with a
 * bottom grid line, and sizeHint gives all rows the same height taken from the font.
 */
#include "VerticalGridDelegate.h"

#include "ui/editors/VerticalGridPalette.h"
#include "ui/verticalgrid/VerticalGridRow.h"
#include "ui/verticalgrid/VerticalGridRowList.h"

#include <QPainter>
#include <QPainterPath>
#include <QTreeView>

namespace {

// Gap between the cell edge and its text, used on both the left and the right.
constexpr int kTextPadding = 6;
// Each nesting level moves a caption 12 px to the right.
constexpr int kIndentPerLevel = 12;
// Width set aside for a parent's arrow; the arrow's own box is 4 px narrower, leaving a gap before
// the caption.
constexpr int kArrowSpace = 14;

VerticalGridRow::Kind kindOf(const QModelIndex &index)
{
    // The kind is always read from column 0, because only that column carries KindRole; value
    // cells find their row's kind through the sibling.
    return VerticalGridRow::Kind(index.siblingAtColumn(0).data(VerticalGridRowList::KindRole).toInt());
}

void drawBottomLine(QPainter *painter, const QRect &rect, const QColor &colour)
{
    painter->setPen(colour);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}

void drawArrow(QPainter *painter, const QRectF &box, bool open, const QColor &colour)
{
    const QPointF c = box.center();
    QPainterPath arrow;
    // An open parent gets a downward triangle 8 px wide and 5 px tall; a closed one gets a
    // rightward triangle of the same size.
    if (open) {
        arrow.moveTo(c.x() - 4, c.y() - 2);
        arrow.lineTo(c.x() + 4, c.y() - 2);
        arrow.lineTo(c.x(), c.y() + 3);
    } else {
        arrow.moveTo(c.x() - 2, c.y() - 4);
        arrow.lineTo(c.x() + 3, c.y());
        arrow.lineTo(c.x() - 2, c.y() + 4);
    }
    arrow.closeSubpath();
    // Antialiasing is on only while the triangle is filled; it is switched off again so the grid
    // lines drawn afterwards stay one pixel sharp.
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(arrow, colour);
    painter->setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

void VerticalGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // Saving and restoring around every branch keeps the pens, fonts and hints the helpers set
    // from leaking into the view's next cell.
    painter->save();
    // The category check comes before the column check, so both columns of a category row get the
    // category look.
    if (kindOf(index) == VerticalGridRow::Kind::Category)
        paintCategory(painter, option, index);
    else if (index.column() == 0)
        paintCaption(painter, option, index);
    else
        paintValue(painter, option, index);
    painter->restore();
}

void VerticalGridDelegate::paintCategory(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    painter->fillRect(option.rect, VerticalGridPalette::categoryBackground());
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(VerticalGridPalette::categoryText());
    const QRect text = option.rect.adjusted(kTextPadding, 0, -kTextPadding, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    drawBottomLine(painter, option.rect, VerticalGridPalette::categoryLine());
}

void VerticalGridDelegate::paintCaption(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QTreeView *>(option.widget);
    // The current index may sit in the value column, so it is compared through its column-0
    // sibling; a disabled view marks no row.
    const bool current = view && view->isEnabled() && view->currentIndex().siblingAtColumn(0) == index;
    const bool enabledRow = index.flags().testFlag(Qt::ItemIsEnabled);
    painter->fillRect(option.rect, current ? VerticalGridPalette::currentCaptionBackground()
                                           : VerticalGridPalette::captionBackground());
    // A 3 px strip at the left edge marks the current caption.
    if (current)
        painter->fillRect(QRect(option.rect.topLeft(), QSize(3, option.rect.height())),
                          VerticalGridPalette::currentMarker());

    QColor colour = enabledRow ? VerticalGridPalette::captionText() : VerticalGridPalette::readOnlyText();
    // A foreground set from the row's captionColor overrides both the usual and the read-only
    // caption colours.
    if (const QVariant own = index.data(Qt::ForegroundRole); own.isValid())
        colour = own.value<QBrush>().color();

    // Worked example: at depth 2 the text starts 6 + 2 × 12 = 30 px inside the cell.
    int left = option.rect.left() + kTextPadding + index.data(VerticalGridRowList::DepthRole).toInt() * kIndentPerLevel;
    if (kindOf(index) == VerticalGridRow::Kind::Parent) {
        const bool open = view && view->isExpanded(index);
        // The arrow sits where the text would have started, and the caption then moves 14 px
        // further right.
        drawArrow(painter, QRectF(left, option.rect.top(), kArrowSpace - 4, option.rect.height()), open, colour);
        left += kArrowSpace;
    }
    const QRect text(QPoint(left, option.rect.top()), QPoint(option.rect.right() - kTextPadding, option.rect.bottom()));
    painter->setPen(colour);
    painter->setFont(option.font);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));

    painter->setPen(VerticalGridPalette::gridLine());
    // Only editor rows get a vertical separator, since categories and parents span the first
    // column and have no value cell beside them.
    if (kindOf(index) == VerticalGridRow::Kind::Editor)
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    drawBottomLine(painter, option.rect, VerticalGridPalette::gridLine());
}

void VerticalGridDelegate::paintValue(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    painter->fillRect(option.rect, VerticalGridPalette::valueBackground());
    QColor colour = VerticalGridPalette::valueText();
    // A disabled item (category or read-only row) wins over a disabled view; only enabled items in
    // a disabled view get the inactive colour.
    if (!index.flags().testFlag(Qt::ItemIsEnabled))
        colour = VerticalGridPalette::readOnlyText();
    else if (!option.state.testFlag(QStyle::State_Enabled))
        colour = VerticalGridPalette::inactiveValueText();
    const QRect text = option.rect.adjusted(kTextPadding, 0, -kTextPadding, 0);
    // Integer and Amount rows are given right alignment when the list is built; all other rows
    // fall back to left, vertically centred.
    const auto alignment = index.data(Qt::TextAlignmentRole).isValid()
                               ? Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt())
                               : Qt::AlignLeft | Qt::AlignVCenter;
    painter->setPen(colour);
    painter->setFont(option.font);
    painter->drawText(text, alignment,
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    drawBottomLine(painter, option.rect, VerticalGridPalette::gridLine());
}

QSize VerticalGridDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The height is the font height plus 10 for every row kind; the width is simply the cell's.
    return {option.rect.width(), option.fontMetrics.height() + 10};
}
