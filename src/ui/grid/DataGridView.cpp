/*
 * Implements one band of a grid as a read-only QTableView whose keys, clicks and width it handles
 * itself. Key presses go first to check toggling and memo requests, then to the shared incremental
 * search, and only what is left to QTableView. A mouse press records the check or memo cell under
 * it, and the matching release turns that into a request signal once the row has become current.
 * setFitColumnsToWidth records the columns' widths as proportions, and every later resize shares
 * the viewport's width out in them through fittedWidths, with each caption's width as a minimum.
 */
#include "DataGridView.h"

#include "ui/grid/DataGridCellDelegate.h"
#include "ui/grid/DataGridFilterHeader.h"
#include "ui/grid/DataGridIncrementalSearch.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

// The floor for every shown column, and the width all of them fall to when the captions together
// do not fit.
constexpr int kNarrowestColumn = 20;

// Shares `available` out in the proportions given, so that the widths add up
// to it exactly. A column whose share would be narrower than its minimum
// gets the minimum and the rest is shared again among the others; when even
// the minimums do not fit, the captions give way and every column keeps
// only the narrowest width. A proportion of 0 is a hidden column: width 0.
QList<int> fittedWidths(const QList<int> &proportions, QList<int> minimums, int available)
{
    // Starting at 0 leaves columns with proportion 0 at width 0, since no pass below assigns them
    // anything.
    QList<int> widths(proportions.size(), 0);
    // Only shown columns count towards the minimums; hidden ones need no room.
    int minimumTotal = 0;
    for (int column = 0; column < proportions.size(); ++column)
        minimumTotal += proportions[column] > 0 ? minimums[column] : 0;
    // Example: minimums 80, 90 and 100 with 200 pixels available total 270, so every minimum
    // becomes 20.
    if (minimumTotal > available) {
        for (int &minimum : minimums)
            minimum = kNarrowestColumn;
    }
    QList<bool> atMinimum(proportions.size(), false);
    // Each pass shares what the pinned columns leave among the others; any that falls below its
    // minimum is pinned and the pass repeats, so every repeat pins at least one more column and
    // the loop ends.
    for (bool settled = false; !settled;) {
        settled = true;
        int width = available;
        // The sum is kept in 64 bits, like the product on the share line, so large widths times
        // large proportions do not overflow.
        qint64 proportion = 0;
        for (int column = 0; column < proportions.size(); ++column) {
            if (atMinimum[column])
                width -= minimums[column];
            else
                proportion += proportions[column];
        }
        // Nothing shown is left to share in; the pinned columns get their minimums after the loop.
        if (proportion <= 0)
            break;
        // The last shared column takes the rounding remainder; it is never -1 below, because a
        // positive proportion total means some unpinned column has a positive proportion.
        int last = -1;
        int used = 0;
        for (int column = 0; column < proportions.size(); ++column) {
            if (atMinimum[column] || proportions[column] <= 0)
                continue;
            // Example: 301 pixels over proportions 100, 200, 100 gives 75, 150 and 75; the 1 pixel
            // left over goes to the third column, making 76.
            widths[column] = int(qint64(width) * proportions[column] / proportion);
            used += widths[column];
            last = column;
        }
        widths[last] += width - used; // the rounding remainder
        // Example: 200 pixels, proportions 10 and 90, minimums 50 and 20: the first pass gives 20
        // and 180, so column 0 is pinned at 50 and the next pass gives column 1 all of the
        // remaining 150.
        for (int column = 0; column < proportions.size(); ++column) {
            if (!atMinimum[column] && proportions[column] > 0 && widths[column] < minimums[column]) {
                atMinimum[column] = true;
                widths[column] = minimums[column];
                settled = false;
            }
        }
    }
    // Also covers leaving by the break, where a pass may not have written the pinned widths.
    for (int column = 0; column < proportions.size(); ++column) {
        if (atMinimum[column])
            widths[column] = minimums[column];
    }
    return widths;
}

} // namespace

DataGridView::DataGridView(DataGridIncrementalSearch *search, QWidget *parent)
    : QTableView(parent)
    , m_search(search)
    , m_header(new DataGridFilterHeader(this))
{
    // The filter header replaces the standard one before the rest of the setup, so its alignment
    // below applies to it.
    setHorizontalHeader(m_header);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Both scroll bars stay off; the width is filled by fitting the columns rather than by
    // scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed height of the font's line height plus 8 pixels, e.g. 24 pixels for a
    // 16-pixel line.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int DataGridView::columnsWidth() const
{
    return m_header->length();
}

int DataGridView::captionWidth(int column) const
{
    // The grid's style sheet sets captions in semi-bold with 6 pixels either
    // side and a line on the right.
    QFont captionFont = m_header->font();
    captionFont.setWeight(QFont::DemiBold);
    const QString caption = model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
    // Example: a caption 60 pixels wide in semi-bold needs 60 + 12 + 1 = 73 pixels; without a
    // model the caption is empty and the result is 13.
    return QFontMetrics(captionFont).horizontalAdvance(caption) + 2 * 6 + 1;
}

void DataGridView::setCheckColumns(QList<int> columns)
{
    m_checkColumns = std::move(columns);
}

void DataGridView::setMemoColumns(QList<int> columns)
{
    m_memoColumns = std::move(columns);
}

void DataGridView::setFitColumnsToWidth(bool on)
{
    // With the proportions empty, fitColumns gets empty lists and leaves every width alone on
    // later resizes.
    m_proportions.clear();
    if (!on)
        return;
    // The column count and widths are captured at this call; columns added or hidden later are not
    // fitted until it is called again.
    for (int column = 0; column < m_header->count(); ++column)
        m_proportions.append(isColumnHidden(column) ? 0 : columnWidth(column));
    fitColumns();
}

void DataGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // Fitting follows the base resize so that the viewport already has its new width.
    fitColumns();
}

void DataGridView::fitColumns()
{
    QList<int> minimums;
    for (int column = 0; column < m_proportions.size(); ++column)
        minimums.append(m_proportions[column] > 0 ? qMax(kNarrowestColumn, captionWidth(column)) : 0);
    const QList<int> widths = fittedWidths(m_proportions, minimums, viewport()->width());
    for (int column = 0; column < widths.size(); ++column) {
        // Width 0 marks a hidden column, which is left as it is.
        if (widths[column] > 0)
            setColumnWidth(column, widths[column]);
    }
}

void DataGridView::keyPressEvent(QKeyEvent *event)
{
    // While a search runs, Space is text for the search; otherwise it toggles a check box, falling
    // through when the row has none.
    if (event->key() == Qt::Key_Space && !m_search->isActive() && toggleCurrentCheck())
        return;
    const bool opensMemo = event->key() == Qt::Key_F4
                           || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    if (opensMemo && requestCurrentMemo())
        return;
    // Keys with Ctrl, Alt or Meta never feed the search, so shortcuts still reach QTableView.
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = event->text();
    // Backspace and Escape belong to the search only while it is active; otherwise the table
    // handles them.
    if (event->key() == Qt::Key_Backspace && m_search->isActive()) {
        m_search->backspace();
        return;
    }
    if (event->key() == Qt::Key_Escape && m_search->isActive()) {
        m_search->clear();
        return;
    }
    // Only printable text extends the search; navigation keys carry no text and reach QTableView.
    if (!commandKey && !text.isEmpty() && text.at(0).isPrint()) {
        m_search->type(text);
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex DataGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The bands share one current cell, which may lie in a column another
    // band shows; moving from it here starts at this band's first column.
    const QModelIndex current = currentIndex();
    if (current.isValid() && isColumnHidden(current.column())) {
        // The logical column shown at x 0 of this band; -1 when no section is there, and the
        // current cell is then left as it is.
        const int first = m_header->logicalIndexAt(0);
        if (first >= 0)
            selectionModel()->setCurrentIndex(model()->index(current.row(), first), QItemSelectionModel::NoUpdate);
    }
    return QTableView::moveCursor(action, modifiers);
}

void DataGridView::mousePressEvent(QMouseEvent *event)
{
    // A press remembers the check cell, or the memo cell when it lands inside that cell's button;
    // any other press clears them.
    const QModelIndex cell = indexAt(event->position().toPoint());
    const bool onCheck = event->button() == Qt::LeftButton && m_checkColumns.contains(cell.column());
    m_pressedCheck = onCheck ? QPersistentModelIndex(cell) : QPersistentModelIndex();
    const bool onMemoButton = event->button() == Qt::LeftButton && m_memoColumns.contains(cell.column())
                              && DataGridCellDelegate::memoButtonRect(visualRect(cell))
                                     .contains(event->position().toPoint());
    m_pressedMemo = onMemoButton ? QPersistentModelIndex(cell) : QPersistentModelIndex();
    QTableView::mousePressEvent(event);
}

void DataGridView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    // A release counts only with the left button on the very cell that was pressed; an empty area
    // gives an invalid index, which never equals a valid pressed cell.
    const bool click = event->button() == Qt::LeftButton && m_pressedCheck.isValid() && cell == m_pressedCheck;
    const bool memoClick = event->button() == Qt::LeftButton && m_pressedMemo.isValid() && cell == m_pressedMemo;
    // Both presses are forgotten on every release, so a later release cannot act on an old press.
    m_pressedCheck = QPersistentModelIndex();
    m_pressedMemo = QPersistentModelIndex();
    // The base release runs first so that the current index already reflects this click when the
    // row is compared.
    QTableView::mouseReleaseEvent(event);
    // Only when pressing made the row current: a refused move keeps another row.
    if (click && currentIndex().row() == cell.row())
        emit checkToggleRequested(cell);
    if (memoClick && currentIndex().row() == cell.row())
        emit memoRequested(cell);
}

bool DataGridView::requestCurrentMemo()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || m_memoColumns.isEmpty())
        return false;
    // Example: with memo columns 5 and 7 and the cursor in column 2, the request is for column 5
    // of the current row.
    const int column = m_memoColumns.contains(current.column()) ? current.column() : m_memoColumns.first();
    emit memoRequested(current.siblingAtColumn(column));
    // True tells keyPressEvent that the key was used.
    return true;
}

bool DataGridView::toggleCurrentCheck()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || m_checkColumns.isEmpty())
        return false;
    const int column = m_checkColumns.contains(current.column()) ? current.column() : m_checkColumns.first();
    emit checkToggleRequested(current.siblingAtColumn(column));
    return true;
}
