/*
 * Sets up a table view as one band of the debtor card grid and turns Tab, Shift+Tab and Enter into
 * stepRequested signals, whether they are pressed in the view or end an editor, so that the grid
 * picks the next cell. Key presses on the view emit with openEditor false. An editor that closes
 * asking for the next or previous item emits with openEditor true, and only after the editor is
 * gone.
 */
#include "DebtorCardBand.h"

#include <QHeaderView>
#include <QKeyEvent>

DebtorCardBand::DebtorCardBand(QWidget *parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing into a cell opens its editor, so keyPressEvent has to intercept Tab, Enter and
    // Backtab before the base view would move within this band alone.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    setAlternatingRowColors(true);
    // Even rows in the tooltip colour, as the program's lists have them.
    QPalette colours = palette();
    colours.setColor(QPalette::AlternateBase, colours.color(QPalette::ToolTipBase));
    setPalette(colours);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(23);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

void DebtorCardBand::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is removed so the keypad Enter counts as a plain Enter.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With a modifier held, for example Shift+Enter or Ctrl+Tab, the key falls through to the
        // table's own handling.
        if (plain) {
            emit stepRequested(true, false);
            event->accept();
            return;
        }
        break;
    // Shift+Tab arrives as Backtab with Shift held, so its modifiers are not checked.
    case Qt::Key_Backtab:
        emit stepRequested(false, false);
        event->accept();
        return;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void DebtorCardBand::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The next cell may lie in the other band, which this view cannot edit.
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    const bool step = forward || hint == QAbstractItemDelegate::EditPreviousItem;
    // Closing with NoHint stops the base view from moving to a neighbour by itself. The step is
    // signalled after the editor has closed, so the grid is free to open the next one.
    QTableView::closeEditor(editor, step ? QAbstractItemDelegate::NoHint : hint);
    if (step)
        emit stepRequested(forward, true);
}
