/*
 * Sets up a QTableView as one read-only band of a grid: whole-row single selection, no frame, no
 * scroll bars, a hidden vertical header and fixed row heights. Typed keys are routed to the shared
 * incremental search before the table sees them. moveCursor() pulls the current cell into a column
 * this band shows before the table moves it.
 */
#include "DataGridView.h"

#include "ui/DataGridFilterHeader.h"
#include "ui/DataGridIncrementalSearch.h"

#include <QKeyEvent>

DataGridView::DataGridView(DataGridIncrementalSearch *search, QWidget *parent)
    : QTableView(parent)
    , m_search(search)
    , m_header(new DataGridFilterHeader(this))
{
    setHorizontalHeader(m_header);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row has the same height, one text line plus 8 pixels, and the user cannot resize it.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int DataGridView::columnsWidth() const
{
    return m_header->length();
}

void DataGridView::keyPressEvent(QKeyEvent *event)
{
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = event->text();
    // Backspace and Escape are taken only while a search is running. Otherwise they keep their
    // usual table behaviour.
    if (event->key() == Qt::Key_Backspace && m_search->isActive()) {
        m_search->backspace();
        return;
    }
    if (event->key() == Qt::Key_Escape && m_search->isActive()) {
        m_search->clear();
        return;
    }
    // Any printable text typed without Ctrl, Alt or Meta goes to the search, which may start it.
    // Shift is allowed, so capitals search too. Keys with a command modifier, and non-printing
    // keys, reach the table.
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
        // This is the column at the left edge of the header at its current scroll position, or -1
        // when none is shown there.
        const int first = m_header->logicalIndexAt(0);
        if (first >= 0)
            selectionModel()->setCurrentIndex(model()->index(current.row(), first), QItemSelectionModel::NoUpdate);
    }
    return QTableView::moveCursor(action, modifiers);
}
