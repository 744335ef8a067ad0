/*
 * Builds the debtor card editor from two DebtorCardBand views over one DebtorCardEditModel and one
 * selection model, so both bands share the current cell. The left band shows only the name and
 * identity number at a fixed width, the right band shows the remaining columns, and their vertical
 * scroll bars follow each other. Each band's stepRequested goes to step, which works out the
 * neighbouring cell across bands and rows. focusCell then moves focus and selection there, opening
 * an editor when the step came from one. takeTypedValue and dropTypedValue act on the open editor
 * of either band.
 */
#include "DebtorCardGrid.h"

#include "DebtorCardBand.h"
#include "DebtorCardDelegate.h"
#include "DebtorCardEditModel.h"

#include "ui/DatasetTableModel.h"
#include "ui/grid/DataGridCurrentRowBridge.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

QList<DatasetColumn> cardColumns()
{
    // Display titles paired with dataset field names. Their order must match the Column enum,
    // because the enum values are used as model column numbers.
    return {
        {u"ID"_s, u"ID"_s, {}},
        {u"Borçlu Adı"_s, u"BORCLU"_s, {}},
        {u"T.C. No"_s, u"TC_NO"_s, {}},
        {u"Adres"_s, u"ADRES_1"_s, {}},
        {u"Adres Devamı"_s, u"ADRES_2"_s, {}},
        {u"Vergi Dairesi"_s, u"VERGI_DAIRESI"_s, {}},
        {u"Vergi No"_s, u"VERGI_NO"_s, {}},
        {u"Telefon No 1"_s, u"TELEFON_1"_s, {}},
        {u"Telefon No 2"_s, u"TELEFON_2"_s, {}},
        {u"Notlar"_s, u"NOTLAR"_s, {}},
    };
}

// Widths in pixels, indexed by Column. The key column gets 0 and is hidden in both bands anyway.
constexpr int columnWidths[DebtorCardGrid::ColumnCount] = {0, 200, 100, 200, 150, 120, 100, 110, 110, 200};

} // namespace

DebtorCardGrid::DebtorCardGrid(fb::DataSource *cards, QWidget *dialogParent, QWidget *parent)
    : QFrame(parent)
    , m_rows(new DatasetTableModel(cards, cardColumns(), this))
    , m_model(new DebtorCardEditModel(m_rows, dialogParent, this))
    , m_selection(new QItemSelectionModel(m_model, this))
{
    setFrameShape(QFrame::StyledPanel);
    // Sorting by the key puts the rows in card ID order.
    m_model->sortBy(Id);
    m_fixed = makeBand({Borclu, TcNo});
    m_scrolling = makeBand({Adres1, Adres2, VergiDairesi, VergiNo, Telefon1, Telefon2, Notlar});
    // The fixed band is exactly as wide as its columns and never scrolls sideways.
    m_fixed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both bands show a horizontal bar at all times, so their viewports are equally tall and their
    // rows line up; on this band the bar is only disabled.
    m_fixed->horizontalScrollBar()->setEnabled(false);
    // This band scrolls vertically only by following the right band through linkScrolling.
    m_fixed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For example, 200 + 100 plus the frame width on each side.
    m_fixed->setFixedWidth(columnWidths[Borclu] + columnWidths[TcNo] + 2 * m_fixed->frameWidth());
    m_scrolling->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    linkScrolling();
    // Parented to the grid, which is the only thing holding the bridge. It keeps the current cell
    // and the dataset's current row together.
    new DataGridCurrentRowBridge(m_model, m_selection, this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_fixed);
    layout->addWidget(m_scrolling, 1);
}

DebtorCardBand *DebtorCardGrid::makeBand(QList<int> shownColumns)
{
    auto *band = new DebtorCardBand(this);
    band->setModel(m_model);
    band->setSelectionModel(m_selection);
    // Each band gets its own delegate, which delegateOf later casts back; Notlar marks the memo
    // column.
    band->setItemDelegate(new DebtorCardDelegate(band, Notlar));
    for (int column = 0; column < ColumnCount; ++column) {
        // Every column exists in both bands. Those not listed are hidden rather than removed, so
        // model column numbers are the same in either band.
        band->setColumnHidden(column, !shownColumns.contains(column));
        band->setColumnWidth(column, columnWidths[column]);
    }
    connect(band, &DebtorCardBand::stepRequested, this,
            [this, band](bool forward, bool openEditor) { step(band, forward, openEditor); });
    return band;
}

void DebtorCardGrid::linkScrolling()
{
    QScrollBar *left = m_fixed->verticalScrollBar();
    QScrollBar *right = m_scrolling->verticalScrollBar();
    // The two connections do not loop, because QScrollBar emits valueChanged only when the value
    // actually changes.
    connect(right, &QScrollBar::valueChanged, left, &QScrollBar::setValue);
    connect(left, &QScrollBar::valueChanged, right, &QScrollBar::setValue);
}

DebtorCardBand *DebtorCardGrid::bandOf(int column) const
{
    // Only the name and identity number are in the fixed band; every other column, including the
    // hidden key, maps to the scrolling band.
    return column == Borclu || column == TcNo ? m_fixed : m_scrolling;
}

DebtorCardDelegate *DebtorCardGrid::delegateOf(DebtorCardBand *band) const
{
    // The static_cast relies on makeBand having installed a DebtorCardDelegate on each band.
    return static_cast<DebtorCardDelegate *>(band->itemDelegate());
}

void DebtorCardGrid::step(DebtorCardBand *from, bool forward, bool openEditor)
{
    const QModelIndex current = from->currentIndex();
    if (!current.isValid())
        return;
    int row = current.row();
    // Wrapping example: forward from Notlar (9) gives 10, which equals ColumnCount, so the step
    // goes to Borclu on the next row. Backward from Borclu (1) gives 0, the hidden key, so it goes
    // to Notlar on the previous row.
    int column = current.column() + (forward ? 1 : -1);
    if (column >= ColumnCount) {
        column = Borclu;
        ++row;
    } else if (column < Borclu) {
        column = Notlar;
        --row;
    }
    // The last cell of the last row and the first of the first lead nowhere.
    if (row < 0 || row >= m_model->rowCount()) {
        // Focus stays on the starting band; nothing moves and no editor opens.
        from->setFocus();
        return;
    }
    focusCell(m_model->index(row, column), openEditor);
}

void DebtorCardGrid::focusCell(const QModelIndex &cell, bool openEditor)
{
    DebtorCardBand *band = bandOf(cell.column());
    // The band that shows the target column takes the keyboard before the current cell changes.
    band->setFocus();
    m_selection->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    // Moving to another row posts the card left; when that is refused the
    // grid stays on that card, and so does the keyboard.
    if (m_selection->currentIndex().row() != cell.row())
        return;
    band->scrollTo(cell);
    if (openEditor)
        band->edit(cell);
}

void DebtorCardGrid::focusCurrentRow(int column)
{
    // The current cell's row is the dataset's current card, kept so by the row bridge.
    const int row = m_selection->currentIndex().isValid() ? m_selection->currentIndex().row() : 0;
    if (m_model->rowCount() == 0) {
        bandOf(column)->setFocus();
        return;
    }
    // qBound keeps the row in range after deletions have shrunk the model; for example, row 7 of 5
    // rows becomes row 4.
    focusCell(m_model->index(qBound(0, row, m_model->rowCount() - 1), column), false);
}

bool DebtorCardGrid::takeTypedValue()
{
    // The fixed band's editor is tried first, and a refusal there stops before the scrolling band
    // is reached.
    for (DebtorCardBand *band : {m_fixed, m_scrolling}) {
        if (!delegateOf(band)->commitOpenEditor())
            return false;
    }
    return true;
}

void DebtorCardGrid::dropTypedValue()
{
    for (DebtorCardBand *band : {m_fixed, m_scrolling}) {
        DebtorCardDelegate *delegate = delegateOf(band);
        if (EditorWidget *editor = delegate->openEditor())
            emit delegate->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
}
