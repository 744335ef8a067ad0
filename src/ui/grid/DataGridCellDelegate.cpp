/*
 * Paints the grid's cells according to their column's kind. Text cells go straight to
 * DataGridSearchDelegate, which is also given each column's text colour. Memo cells show a summary
 * of their text with a drop-down arrow at the right edge. Other kinds paint the row's background
 * first and then a centred check indicator or picture. paintBackground() draws the row's
 * background and selection with the value taken out, so these cells still look selected.
 * sizeHint() gives non-text cells a square of the font height plus four pixels.
 */
#include "DataGridCellDelegate.h"

#include "ui/DatasetTableModel.h"
#include "ui/editors/EditorMemoPopup.h"

#include <QApplication>
#include <QPainter>

namespace {

QList<QColor> columnColors(const QList<DataGridColumn> &columns)
{
    // Colours follow the column list's order, so entry i is grid column i's text colour.
    QList<QColor> colors;
    colors.reserve(columns.size());
    for (const DataGridColumn &column : columns)
        colors.append(column.textColor);
    return colors;
}

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    // Falls back to the application style when the option names no widget.
    return option.widget ? option.widget->style() : QApplication::style();
}

QRect centred(const QRect &cell, QSize size)
{
    // Example: a 20 by 20 cell at 0,0 and a 9 by 9 size give left and top 5, since 11 divided by 2
    // rounds down.
    return QRect(cell.left() + (cell.width() - size.width()) / 2, cell.top() + (cell.height() - size.height()) / 2,
                 size.width(), size.height());
}

} // namespace

DataGridCellDelegate::DataGridCellDelegate(const DataGridIncrementalSearch *search,
                                           const QList<DataGridColumn> &columns, QObject *parent)
    : DataGridSearchDelegate(search, columnColors(columns), parent)
    , m_columns(columns)
{
}

void DataGridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // value() avoids reading past the list for a column beyond m_columns.
    const DataGridColumn::Kind kind = m_columns.value(index.column()).kind;
    if (kind == DataGridColumn::Kind::Text) {
        DataGridSearchDelegate::paint(painter, option, index);
        return;
    }
    if (kind == DataGridColumn::Kind::Memo) {
        paintMemo(painter, option, index);
        return;
    }
    paintBackground(painter, option, index);
    const DataGridColumn &column = m_columns[index.column()];
    const QVariant value = index.data(DatasetTableModel::ValueRole);
    // A box is ticked only when the value, read as text, equals the column's checkedText exactly.
    if (kind == DataGridColumn::Kind::CheckBox)
        paintCheckBox(painter, option, value.toString() == column.checkedText);
    else
        paintPicture(painter, option, column.pictureFor(value));
}

void DataGridCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    DataGridSearchDelegate::initStyleOption(option, index);
    if (m_columns.value(index.column()).kind == DataGridColumn::Kind::Memo)
        option->text = EditorMemoPopup::summary(option->text);
}

QRect DataGridCellDelegate::memoButtonRect(const QRect &cell)
{
    constexpr int width = 16;
    // The button is the rightmost 16 pixels of the cell at full height. For example, a cell from x
    // 100 to 199 gives a button from 184 to 199.
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

void DataGridCellDelegate::paintMemo(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // An empty memo is painted as plain text with no button.
    if (index.data(DatasetTableModel::ValueRole).toString().isEmpty()) {
        DataGridSearchDelegate::paint(painter, option, index);
        return;
    }
    // The row's background across the whole cell, the text beside the button.
    paintBackground(painter, option, index);
    const QRect button = memoButtonRect(option.rect);
    QStyleOptionViewItem text = option;
    // The text stops one pixel short of the button, so the two never overlap.
    text.rect.setRight(button.left() - 1);
    DataGridSearchDelegate::paint(painter, text, index);
    QStyleOption arrow;
    arrow.palette = option.palette;
    arrow.direction = option.direction;
    // The arrow takes the cell's state, so it follows the cell's selected and enabled look.
    arrow.state = option.state;
    arrow.rect = centred(button, QSize(9, 9));
    styleOf(option)->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

QSize DataGridCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const DataGridColumn::Kind kind = m_columns.value(index.column()).kind;
    if (kind == DataGridColumn::Kind::Text || kind == DataGridColumn::Kind::Memo)
        return DataGridSearchDelegate::sizeHint(option, index);
    // Example: a font 16 pixels high gives a 20 by 20 cell.
    const int side = option.fontMetrics.height() + 4;
    return {side, side};
}

void DataGridCellDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    // The row's own background and selection, without the cell's value.
    QStyleOptionViewItem cell = option;
    // initStyleOption() gives the same background and state that text cells get, and the steps
    // below strip the value out of them.
    initStyleOption(&cell, index);
    cell.text.clear();
    cell.icon = QIcon();
    cell.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration
                       | QStyleOptionViewItem::HasCheckIndicator);
    styleOf(option)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

void DataGridCellDelegate::paintCheckBox(QPainter *painter, const QStyleOptionViewItem &option, bool checked) const
{
    QStyle *style = styleOf(option);
    QStyleOptionViewItem box = option;
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    box.rect = centred(option.rect, size);
    // Any check state already in the option is replaced by the one this cell's value gives.
    box.state = (option.state & ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange))
                | (checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
}

void DataGridCellDelegate::paintPicture(QPainter *painter, const QStyleOptionViewItem &option, const QIcon &picture)
{
    if (picture.isNull())
        return;
    // Pictures are at most 16 pixels square and leave a pixel on each side; a 30 by 14 cell gives
    // a side of 12.
    const int side = qMin(16, qMin(option.rect.width(), option.rect.height()) - 2);
    // A cell 2 pixels or less across in either direction draws no picture.
    if (side <= 0)
        return;
    picture.paint(painter, centred(option.rect, QSize(side, side)));
}
