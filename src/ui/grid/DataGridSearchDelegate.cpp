/*
 * Paints grid cells: each cell gets its column's text colour when one is set, and the one cell the
 * incremental search points at is drawn by hand. In that cell the first matched characters are
 * white on a red box and the rest are in the normal colour. paint() reads the search's highlight
 * on every call.
 */
#include "DataGridSearchDelegate.h"

#include "ui/grid/DataGridIncrementalSearch.h"

#include <QApplication>
#include <QPainter>

DataGridSearchDelegate::DataGridSearchDelegate(const DataGridIncrementalSearch *search, QList<QColor> columnColors,
                                               QObject *parent)
    : QStyledItemDelegate(parent)
    , m_search(search)
    , m_columnColors(std::move(columnColors))
{
}

void DataGridSearchDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // QList::value returns an invalid QColor for a column past the list, so such columns keep the
    // style's text colour.
    const QColor color = m_columnColors.value(index.column());
    if (color.isValid())
        option->palette.setColor(QPalette::Text, color);
}

void DataGridSearchDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const DataGridIncrementalSearch::Highlight highlight = m_search->highlight();
    // Cells other than the highlighted one, and all cells when the search has no matched length,
    // go to the base delegate unchanged.
    if (highlight.length == 0 || index.row() != highlight.row || index.column() != highlight.column) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    // The copy needs initStyleOption to get the cell's text, font, alignment and column colour
    // used below.
    initStyleOption(&cell, index);
    paintHighlighted(painter, cell, highlight.length);
}

void DataGridSearchDelegate::paintHighlighted(QPainter *painter, QStyleOptionViewItem option, int length) const
{
    const QString text = option.text;
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    // The style draws background, selection and focus with the text removed, so the text can then
    // be drawn in two parts on top.
    option.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget)
                               .adjusted(3, 0, -3, 0); // the margin the style keeps around item text
    const QString matched = text.left(length);
    const QString rest = text.mid(length);
    const QFontMetrics metrics(option.font);
    const int matchedWidth = metrics.horizontalAdvance(matched);
    int left = textRect.left();
    // For right-aligned text, the full text's width is measured back from the right edge so the
    // box starts where the text does. Any other alignment starts at the left.
    if (option.displayAlignment & Qt::AlignRight)
        left = textRect.right() - metrics.horizontalAdvance(text);

    painter->save();
    // Clipping keeps text wider than the cell from spilling into its neighbours.
    painter->setClipRect(textRect);
    painter->setFont(option.font);
    // The red box is one font line tall, centred vertically in the text rect, and exactly as wide
    // as the matched characters.
    const QRect matchedRect(left, textRect.top() + (textRect.height() - metrics.height()) / 2, matchedWidth,
                            metrics.height());
    painter->fillRect(matchedRect, QColor(0xd3, 0x2f, 0x2f));
    painter->setPen(Qt::white);
    painter->drawText(matchedRect, Qt::AlignLeft | Qt::AlignVCenter, matched);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The rest starts right after the match and runs to the rect's right edge; QRect::right() is
    // inclusive, hence the +1.
    painter->drawText(QRect(left + matchedWidth, textRect.top(), textRect.right() - left - matchedWidth + 1,
                            textRect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, rest);
    painter->restore();
}
